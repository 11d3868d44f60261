/*
 * Checks the path between a floating-point date value, whose whole part counts days and whose
 * fraction is the time, and a stamp of day number and milliseconds. Value 0.0 is day number
 * 693594, and that offset links the two forms in both directions. The stamp functions accept days
 * outside the years 1 to 9999, while TodaysDate refuses a clock date outside them. Fixed clocks
 * make the dates repeatable; only the last test reads the system's clock.
 */
#include <cmath>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "DateTestSupport.h"
#include "FixedClock.h"
#include "date/DateTime.h"

namespace {

TEST(ToDayStamp, SplitsValuesIntoDayNumberAndMilliseconds)
{
    // The time comes from the size of the fraction, whatever the sign: -1.5 is day -1, so 693593,
    // with half a day or 43200000 ms. That is why 0.25 and -0.25 share one stamp.
    const struct {
        TDateTime Value;
        std::int32_t TimeOfDay;
        std::int32_t DayNumber;
    } cases[] = {
        {0.0, 0, 693594},
        {36526.0, 0, 730120},
        {36525.0, 0, 730119},
        {1.5, 43200000, 693595},
        {0.25, 21600000, 693594},
        {-0.25, 21600000, 693594},  // the day is the whole part taken toward zero
        {-1.5, 43200000, 693593},
        {-693593.0, 0, 1},
        {-693594.0, 0, 0},
        {-700000.0, 0, -6406},
        {2958465.0, 0, 3652059},  // 9999/12/31
        {2958466.0, 0, 3652060},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Value);
        const TDayStamp stamp = ToDayStamp(c.Value);
        EXPECT_EQ(stamp.TimeOfDay, c.TimeOfDay);
        EXPECT_EQ(stamp.DayNumber, c.DayNumber);
    }
}

TEST(ToDayStamp, RoundsToTheNearestMillisecond)
{
    // 0.4 ms before the end of the day is 86399999.6 ms, which rounds to a full 86400000. This
    // must carry into the next day with time 0, not stay on day 693594 with a time of 24 hours.
    EXPECT_EQ(ToDayStamp(1.0 - 0.4 / 86400000).DayNumber, 693595);
    EXPECT_EQ(ToDayStamp(1.0 - 0.4 / 86400000).TimeOfDay, 0);
    EXPECT_EQ(ToDayStamp(1.0 + 1.0 / 86400000).TimeOfDay, 1);
}

TEST(ToDayStamp, RefusesValuesNoDayStampCanHold)
{
    // NaN compares false with every bound, so a range check has to be written to catch it. 3e9 is
    // finite but exceeds 2147483647 even before 693594 is added.
    const double unrepresentable[] = {
        std::numeric_limits<double>::quiet_NaN(),
        std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity(),
        1e300,
        3e9,  // a day number beyond 32 bits
        -3e9,
    };
    for (const double value : unrepresentable) {
        SCOPED_TRACE(value);
        EXPECT_EQ(ConvertErrorOf([&] { ToDayStamp(value); }), "日付に変換できない値が渡されました");
    }
}

TEST(FromDayStamp, TurnsAnyDayNumberBackIntoAValue)
{
    // For a day before 693594 the time is subtracted: 693593 with 43200000 ms gives -1 - 0.5. The
    // smallest day number less 693594 does not fit in 32 bits, so the subtraction needs a wider
    // type.
    const struct {
        std::int32_t TimeOfDay;
        std::int32_t DayNumber;
        TDateTime Value;
    } cases[] = {
        {0, 693594, 0.0},
        {0, 730120, 36526.0},
        {0, 730120 + 365, DateValueOf(2000, 12, 31)},
        {0, 730120 + 366, DateValueOf(2001, 1, 1)},
        {0, 3651695 + 998, DateValueOf(10001, 9, 25)},  // 9999/01/01 + 998 days
        {43200000, 693595, 1.5},
        {43200000, 693593, -1.5},
        {0, 0, -693594.0},
        {0, -5, -693599.0},
        {0, std::numeric_limits<std::int32_t>::max(), 2147483647.0 - 693594},
        {0, std::numeric_limits<std::int32_t>::min(), -2147483648.0 - 693594},
        {99999999, 693594, 99999999 / 86400000.0},  // the time of day is not checked
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.DayNumber);
        EXPECT_EQ(FromDayStamp(TDayStamp{c.TimeOfDay, c.DayNumber}), c.Value);
    }
}

TEST(FromDayStamp, UndoesToDayStamp)
{
    // No value here lies between -1 and 0, because such a value shares its stamp with its positive
    // twin and comes back positive. The fractions are exact in binary and whole in milliseconds,
    // so plain equality holds.
    for (const double value : {0.0, 1.5, -1.5, 36526.0, -693593.0, 2958465.0, 12345.125, -4321.75}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(FromDayStamp(ToDayStamp(value)), value);
    }
}

TEST(TodaysDate, IsTheClocksDateAsAWholeDay)
{
    const struct {
        TLocalDate Today;
        TDateTime Value;
    } cases[] = {
        {{1999, 9, 28}, DateValueOf(1999, 9, 28)},
        {{2000, 1, 1}, 36526.0},
        {{2000, 2, 29}, DateValueOf(2000, 2, 29)},
        {{1, 1, 1}, -693593.0},
        {{9999, 12, 31}, 2958465.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TodaysDate(TFixedClock(c.Today)), c.Value);
    }
}

TEST(TodaysDate, RefusesAClockDateThatIsNoDate)
{
    // 1900 is no leap year although 4 divides it, and years 0 and 10000 lie just past either end.
    const TLocalDate impossible[] = {
        {0, 1, 1}, {10000, 1, 1}, {-1, 1, 1}, {1999, 13, 1}, {1999, 0, 1},
        {1999, 2, 29}, {1900, 2, 29}, {2000, 1, 0}, {2000, 4, 31}, {0, 0, 0},
    };
    for (const auto& date : impossible) {
        SCOPED_TRACE(std::to_string(date.Year) + "/" + std::to_string(date.Month) + "/" + std::to_string(date.Day));
        EXPECT_EQ(ConvertErrorOf([&] { TodaysDate(TFixedClock(date)); }), "日付に変換できない値が渡されました");
    }
}

TEST(SystemClock, GivesAValidLocalDate)
{
    const TLocalDate today = SystemClock().Today();
    EXPECT_GE(today.Year, 1970);
    EXPECT_NO_THROW(TodaysDate());
    EXPECT_EQ(TodaysDate(), DateValueOf(today.Year, static_cast<unsigned>(today.Month), static_cast<unsigned>(today.Day)));
}

}  // namespace
