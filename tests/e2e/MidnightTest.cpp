// The turn of the day, as a user sees it at midnight. ctest runs this driver
// with the clock faked to shortly before 1999/12/31 24:00 (faked-clock.sh);
// the program that it starts reads the same clock, so the driver's own clock
// tells when to look.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <thread>

#include "AppWindows.h"
#include "CountingWindow.h"
#include "FakedClock.h"
#include "ProgramRun.h"

namespace vt::e2e {
namespace {

constexpr std::int64_t UnitsPerSecond = 10'000'000;

class Midnight : public TCountingWindow
{
};

TEST_F(Midnight, TheCountTurnsFromTomorrowToTodayWithCaptionAndTitle)
{
    const std::int64_t midnight = Moment(2000, 1, 1);
    const std::int64_t twoSecondsBefore = midnight - 2 * UnitsPerSecond;
    const std::int64_t secondAfter = midnight + UnitsPerSecond;
    // A few seconds of slack for a tick that comes late on a busy machine.
    const std::int64_t turnedAtTheLatest = midnight + 5 * UnitsPerSecond;
    const std::int64_t started = LocalNow();
    ASSERT_GE(started, Moment(1999, 12, 31, 23, 59)) << "not under the faked clock: " << MomentText(started);
    ASSERT_LT(started, twoSecondsBefore) << "the faked clock starts too late: " << MomentText(started);

    TProgramRun& run = Start();
    const std::int64_t shown = LocalNow();
    ASSERT_LT(shown, twoSecondsBefore) << "the window took until " << MomentText(shown) << " to show";
    std::this_thread::sleep_for(Until(twoSecondsBefore));

    // The last tick came at most a second ago, still on 1999/12/31.
    ExpectCountShown("It's tomorrow");
    const std::int64_t read = LocalNow();
    ASSERT_LT(read, midnight) << "read at " << MomentText(read);
    run.Snapshot("1999-12-31-23-59-58");

    std::this_thread::sleep_for(Until(secondAfter));
    // The tick sets the label, fits it, then sets the title: wait for both.
    std::int64_t turned = 0;
    EXPECT_TRUE(WaitUntil(
        [&] {
            if (run.LabelText() != "It's today" || run.Title() != "It's today")
                return false;
            turned = LocalNow();
            return true;
        },
        Until(turnedAtTheLatest)))
        << "still \"" << run.LabelText() << "\" with the title \"" << run.Title() << "\" at "
        << MomentText(LocalNow());
    std::printf("label and title read \"It's today\" at %s\n", MomentText(turned).c_str());
    ExpectCountShown("It's today");
    run.Snapshot("2000-01-01-00-00-01");

    ExpectClosesWithExitCode0();
}

}  // namespace
}  // namespace vt::e2e
