// The window counting down, as the countdown's end-to-end tests watch it on
// whatever day the clock shows: the program started from a folder of the
// test's own, the count read from the label, the caption and the title, and
// the window closed at the end as a user closes it.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ProgramRun.h"

namespace vt::e2e {

class TCountingWindow : public ::testing::Test
{
protected:
    // Starts the program; a test that sets what it inherits (a variable of
    // its environment) does so first.
    TProgramRun& Start();

    // The label shows this count, the caption "Y2K" and the title the count.
    void ExpectCountShown(const std::string& count);
    // The same for today's count by this driver's clock, read before and
    // after the label so that a midnight between them changes nothing.
    void ExpectTodaysCountShown();

    // Closes the window as its close box does: the program ends with exit code 0.
    void ExpectClosesWithExitCode0();

private:
    std::optional<TProgramRun> FRun;
};

}  // namespace vt::e2e
