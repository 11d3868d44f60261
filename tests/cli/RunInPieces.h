// One run of vtdate as a test expects it, checked with its input read in
// pieces of each size the test names: pieces chosen to cut its lines, dates
// and blocks at the edges the test is about.
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestValues.h"
#include "VtDateRun.h"

// A case that leaves out the errors and the exit code converts everything.
struct TExpectedRun {
    std::vector<std::string> Arguments;
    std::string Input;
    std::string Output;
    std::string Errors = "";
    int ExitCode = 0;
    TLocalDate Today = In1999;
};

// Texts longer than this are not printed whole when they differ (the
// streaming tests write megabytes): the failure names where they part.
inline constexpr std::size_t LongestTextPrinted = 4096;

inline void ExpectSameText(const std::string& actual, const std::string& expected, const char* what)
{
    if (actual.size() <= LongestTextPrinted && expected.size() <= LongestTextPrinted) {
        EXPECT_EQ(actual, expected) << what;
        return;
    }
    if (actual == expected) return;
    const auto parted = std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
    const auto at = static_cast<std::size_t>(parted.first - actual.begin());
    constexpr std::size_t shown = 40;
    ADD_FAILURE() << what << " of " << actual.size() << " bytes, " << expected.size() << " expected, parts at byte "
                  << at << ":\n  actual:   '" << actual.substr(at, shown) << "'\n  expected: '"
                  << expected.substr(at, shown) << "'";
}

// The run once for each size of piece; every failure names the case (label)
// and the piece.
inline void ExpectRunInPieces(const TExpectedRun& expected, std::initializer_list<std::size_t> pieces,
                              const std::string& label = {})
{
    for (const std::size_t piece : pieces) {
        SCOPED_TRACE((label.empty() ? "" : label + ", ") + "pieces of " + std::to_string(piece));
        const TRunResult run = RunVtDateWith(expected.Arguments, expected.Input, expected.Today, piece);
        ExpectSameText(run.Output, expected.Output, "output");
        ExpectSameText(run.Errors, expected.Errors, "errors");
        EXPECT_EQ(run.ExitCode, expected.ExitCode);
    }
}
