// ISO 8601 week dates on day numbers: a week runs Monday (1) to Sunday (7),
// and week 1 of a week-year is the week that holds its January 4, so that
// the week-year differs from the calendar year in the last days of December
// and the first of January. Raw arithmetic, as in DayNumber.h: callers check
// a week date with IsValidWeekDate before they ask for its day.
#pragma once

#include <cstdint>

#include "DayNumber.h"

namespace weekdate {

inline constexpr std::int32_t DaysPerWeek = 7;
inline constexpr std::int32_t Monday = 1;
inline constexpr std::int32_t Sunday = 7;

struct TWeekDate {
    std::int32_t Year = 0;  // the week-year
    std::int32_t Week = 0;
    std::int32_t Weekday = 0;  // 1 (Monday) .. 7 (Sunday)
    friend constexpr bool operator==(const TWeekDate&, const TWeekDate&) = default;
};

// The weekday of a day number of 1 or more: day 1, 0001-01-01, was a Monday.
constexpr std::int32_t WeekdayOf(std::int32_t dayNumber) noexcept
{
    return (dayNumber - 1) % DaysPerWeek + Monday;
}

// The day number of the Monday of week 1 of a week-year (1..10000): the
// Monday on or before its January 4.
constexpr std::int32_t FirstMondayOf(std::int32_t weekYear) noexcept
{
    const std::int32_t fourth = daynumber::DayNumberOf(weekYear, 1, 4);
    return fourth - (WeekdayOf(fourth) - Monday);
}

// 53 for a week-year that begins on a Thursday, or a leap year that begins
// on a Wednesday; 52 for every other.
constexpr std::int32_t WeeksInYear(std::int32_t weekYear) noexcept
{
    return (FirstMondayOf(weekYear + 1) - FirstMondayOf(weekYear)) / DaysPerWeek;
}

// The day number of a week date; it may lie outside the calendar's days.
constexpr std::int32_t DayNumberOf(const TWeekDate& date) noexcept
{
    return FirstMondayOf(date.Year) + (date.Week - 1) * DaysPerWeek + (date.Weekday - Monday);
}

// A week date of the years 0001..9999 that names a day of the calendar:
// 9999-W52-6 would be 10000-01-01.
constexpr bool IsValidWeekDate(const TWeekDate& date) noexcept
{
    return date.Year >= daynumber::FirstYear && date.Year <= daynumber::LastYear && date.Week >= 1 &&
           date.Week <= WeeksInYear(date.Year) && date.Weekday >= Monday && date.Weekday <= Sunday &&
           DayNumberOf(date) >= daynumber::FirstDayNumber && DayNumberOf(date) <= daynumber::LastDayNumber;
}

// The week date of a day number of the calendar, 1..3652059.
constexpr TWeekDate WeekDateOf(std::int32_t dayNumber) noexcept
{
    std::int32_t weekYear = daynumber::CalendarDateOf(dayNumber).Year;
    if (weekYear < daynumber::LastYear && dayNumber >= FirstMondayOf(weekYear + 1)) {
        ++weekYear;
    } else if (dayNumber < FirstMondayOf(weekYear)) {
        --weekYear;
    }
    const std::int32_t days = dayNumber - FirstMondayOf(weekYear);
    return {weekYear, days / DaysPerWeek + 1, days % DaysPerWeek + Monday};
}

// The anchors: the calendar's first and last days, a year that ends in the
// next week-year, one whose week 53 runs into the next calendar year.
static_assert(WeekDateOf(daynumber::FirstDayNumber) == TWeekDate{1, 1, 1});
static_assert(WeekDateOf(daynumber::LastDayNumber) == TWeekDate{9999, 52, 5});
static_assert(WeekDateOf(daynumber::DayNumberOf(2024, 12, 30)) == TWeekDate{2025, 1, 1});
static_assert(WeekDateOf(daynumber::DayNumberOf(2027, 1, 1)) == TWeekDate{2026, 53, 5});
static_assert(WeekDateOf(daynumber::DayNumberOf(2026, 12, 17)) == TWeekDate{2026, 51, 4});
static_assert(WeeksInYear(2026) == 53 && WeeksInYear(2025) == 52 && WeeksInYear(2020) == 53 && WeeksInYear(2015) == 53);
static_assert(IsValidWeekDate({2026, 53, 7}) && !IsValidWeekDate({2025, 53, 1}) && !IsValidWeekDate({9999, 52, 6}) &&
              IsValidWeekDate({9999, 52, 5}) && !IsValidWeekDate({2026, 0, 1}) && !IsValidWeekDate({2026, 1, 8}));
static_assert(DayNumberOf({2026, 51, 4}) == daynumber::DayNumberOf(2026, 12, 17));

}  // namespace weekdate
