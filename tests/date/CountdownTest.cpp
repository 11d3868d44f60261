/*
 * Checks the wording of a signed day count and the subtraction that produces it. The first test
 * passes counts straight to CountdownText, up to both ends of the 32-bit range. The second takes
 * dates from a fixed clock through TodaysDate and ToDayStamp and subtracts their day numbers from
 * that of 2000/1/1.
 */
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "FixedClock.h"
#include "date/Countdown.h"
#include "date/DateTime.h"

namespace {

TEST(CountdownText, HasOneTextForEachSideOfTheTargetDay)
{
    // The lowest 32-bit value has no positive counterpart in its type, yet its text must still
    // show 2147483648.
    const struct {
        std::int32_t Days;
        const char* Text;
    } cases[] = {
        {2, "2 days after"},
        {1, "It's tomorrow"},
        {0, "It's today"},
        {-1, "It's yesterday"},
        {-2, "2 days before"},
        {95, "95 days after"},
        {-9132, "9132 days before"},
        {730119, "730119 days after"},
        {std::numeric_limits<std::int32_t>::max(), "2147483647 days after"},
        {std::numeric_limits<std::int32_t>::min() + 1, "2147483647 days before"},
        {std::numeric_limits<std::int32_t>::min(), "2147483648 days before"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CountdownText(c.Days), c.Text);
    }
}

// The count as the tick computes it: the target's day number minus today's.
TEST(CountdownText, CountsFromTheClocksDateTo2000)
{
    // Day number 730120; from 1999/9/28, day 730025, that leaves 95.
    const std::int32_t target = ToDayStamp(ReadDateText("2000/1/1", 1999)).DayNumber;
    const struct {
        TLocalDate Today;
        const char* Text;
    } cases[] = {
        {{1999, 9, 28}, "95 days after"},
        {{1999, 12, 30}, "2 days after"},
        {{1999, 12, 31}, "It's tomorrow"},
        {{2000, 1, 1}, "It's today"},
        {{2000, 1, 2}, "It's yesterday"},
        {{2000, 1, 3}, "2 days before"},
        {{2025, 1, 1}, "9132 days before"},
        {{1, 1, 1}, "730119 days after"},
        {{9999, 12, 31}, "2921939 days before"},
    };
    for (const auto& c : cases) {
        // The fixed clock makes today part of the case, so the result does not depend on when the
        // test runs.
        const std::int32_t today = ToDayStamp(TodaysDate(TFixedClock(c.Today))).DayNumber;
        EXPECT_EQ(CountdownText(target - today), c.Text);
    }
}

}  // namespace
