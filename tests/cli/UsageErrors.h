// Command lines that are usage errors, checked alike: exit code 2, nothing
// converted, and the one message that says why.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "VtDateRun.h"

struct TUsageCase {
    std::vector<std::string> Arguments;
    std::string Message;  // without "vtdate: " and the LF
};

inline void ExpectUsageErrors(const std::vector<TUsageCase>& cases)
{
    for (const TUsageCase& c : cases) {
        SCOPED_TRACE(c.Message);
        const TRunResult run = RunVtDateWith(c.Arguments, "1999365\n2026-253\n1\n");
        EXPECT_EQ(run.ExitCode, 2);
        EXPECT_EQ(run.Output, "");
        EXPECT_EQ(run.Errors, "vtdate: " + c.Message + "\n");
    }
}
