// Every day of the years 1 to 9999 to its ISO week date and back, against a
// week rule written here from <chrono>: a day's week-year is the calendar
// year of the Thursday of its week, and its week the number of that
// Thursday's week in its year. The date core finds week 1 by January 4.
#include <chrono>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "SweepDifferences.h"

#include "date/DayNumber.h"
#include "date/WeekDate.h"

namespace {

using namespace std::chrono;
using weekdate::TWeekDate;

std::string Text(const TWeekDate& date)
{
    return std::to_string(date.Year) + "-W" + std::to_string(date.Week) + "-" + std::to_string(date.Weekday);
}

TWeekDate ChronoWeekDateOf(sys_days day)
{
    const int weekday = static_cast<int>(std::chrono::weekday{day}.iso_encoding());  // 1..7
    const sys_days thursday = day + days{4 - weekday};
    const year_month_day ymd{thursday};
    const sys_days firstOfYear{ymd.year() / January / 1};
    const int dayOfYear = static_cast<int>((thursday - firstOfYear).count());  // from 0
    return {static_cast<int>(ymd.year()), dayOfYear / 7 + 1, weekday};
}

TEST(WeekDateSweep, EveryDayToItsWeekDateAndBack)
{
    const sys_days first{year{1} / January / 1};
    TDifferences differences;
    std::int32_t dayNumber = daynumber::FirstDayNumber;
    std::int32_t weeksSeen[10001]{};
    for (sys_days day = first; dayNumber <= daynumber::LastDayNumber; day += days{1}, ++dayNumber) {
        const TWeekDate expected = ChronoWeekDateOf(day);
        const TWeekDate week = weekdate::WeekDateOf(dayNumber);
        if (week != expected && !differences.Report("day " + std::to_string(dayNumber) + " is " + Text(week) +
                                                     ", by its Thursday " + Text(expected))) {
            return;
        }
        if ((!weekdate::IsValidWeekDate(week) || weekdate::DayNumberOf(week) != dayNumber) &&
            !differences.Report(Text(week) + " does not lead back to day " + std::to_string(dayNumber))) {
            return;
        }
        if (week.Year >= 1 && week.Year <= 9999 && week.Week > weeksSeen[week.Year]) weeksSeen[week.Year] = week.Week;
    }
    // Each year's count of weeks is the last week that its days reach;
    // 9999's runs on past the calendar's last day.
    for (std::int32_t year = 1; year < 9999; ++year) {
        if (weekdate::WeeksInYear(year) != weeksSeen[year] &&
            !differences.Report(std::to_string(year) + " has " + std::to_string(weekdate::WeeksInYear(year)) +
                                " weeks, its days reach week " + std::to_string(weeksSeen[year]))) {
            return;
        }
    }
}

// The week dates that name no day: past a year's last week, outside the
// weekdays, and past the calendar's ends.
TEST(WeekDateSweep, EveryWeekDateOutsideTheCalendarIsInvalid)
{
    for (std::int32_t year = 1; year <= 9999; ++year) {
        const std::int32_t weeks = weekdate::WeeksInYear(year);
        ASSERT_TRUE(weeks == 52 || weeks == 53) << year;
        EXPECT_FALSE(weekdate::IsValidWeekDate({year, weeks + 1, 1})) << year;
        EXPECT_FALSE(weekdate::IsValidWeekDate({year, 0, 1})) << year;
        EXPECT_FALSE(weekdate::IsValidWeekDate({year, 1, 0})) << year;
        EXPECT_FALSE(weekdate::IsValidWeekDate({year, 1, 8})) << year;
        // A week-year of 53 weeks begins on a Thursday, or on a Wednesday in
        // a leap year.
        const TWeekDate newYear = weekdate::WeekDateOf(daynumber::DayNumberOf(year, 1, 1));
        const int weekday = static_cast<int>(
            std::chrono::weekday{sys_days{std::chrono::year{year} / January / 1}}.iso_encoding());
        EXPECT_EQ(weekday, newYear.Weekday) << year;
        EXPECT_EQ(weeks == 53, weekday == 4 || (weekday == 3 && daynumber::IsLeapYear(year))) << year;
    }
    EXPECT_FALSE(weekdate::IsValidWeekDate({0, 52, 7}));
    EXPECT_FALSE(weekdate::IsValidWeekDate({10000, 1, 1}));
    EXPECT_TRUE(weekdate::IsValidWeekDate({9999, 52, 5}));
    EXPECT_FALSE(weekdate::IsValidWeekDate({9999, 52, 6}));
}

}  // namespace
