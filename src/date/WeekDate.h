// ISO 8601 week dates on days of the year: a week runs Monday (1) to Sunday (7),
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

// The weekday of January 1 of a year (1..10000): 365 days are a week and
// one day, so each year moves it on by one, and a leap year by two.
constexpr std::int32_t NewYearWeekdayOf(std::int32_t year) noexcept
{
    const std::int32_t before = year - 1;
    return (before + before / 4 - before / 100 + before / 400) % DaysPerWeek + Monday;
}

// The day of the year (-2..4) of the Monday of week 1 of a week-year whose
// January 1 falls on newYear: the Monday on or before its January 4.
constexpr std::int32_t FirstMondayOf(std::int32_t newYear) noexcept
{
    constexpr std::int32_t thursday = 4;
    return newYear <= thursday ? 2 - newYear : 2 - newYear + DaysPerWeek;
}

// 53 for a week-year that begins on a Thursday, or a leap year that begins
// on a Wednesday; 52 for every other.
constexpr std::int32_t WeeksOf(std::int32_t newYear, bool leap) noexcept
{
    constexpr std::int32_t wednesday = 3;
    constexpr std::int32_t thursday = 4;
    return newYear == thursday || (newYear == wednesday && leap) ? 53 : 52;
}

constexpr std::int32_t WeeksInYear(std::int32_t weekYear) noexcept
{
    return WeeksOf(NewYearWeekdayOf(weekYear), daynumber::IsLeapYear(weekYear));
}

// A day as its calendar year and its day of that year (1..366).
struct TYearDay {
    std::int32_t Year = 0;
    std::int32_t DayOfYear = 0;
    friend constexpr bool operator==(const TYearDay&, const TYearDay&) = default;
};

// A day of the year counted on past a year's ends, as the day of the year
// it lies in.
constexpr TYearDay WithinItsYear(TYearDay day) noexcept
{
    if (day.DayOfYear < 1) {
        --day.Year;
        day.DayOfYear += daynumber::DaysInYear(day.Year);
    } else if (day.DayOfYear > daynumber::DaysInYear(day.Year)) {
        day.DayOfYear -= daynumber::DaysInYear(day.Year);
        ++day.Year;
    }
    return day;
}

// The day of a week date, if it names one of the calendar's, 0001-01-01 to
// 9999-12-31 (9999-W52-6 would be 10000-01-01): the week-year's, or in the
// first or last days of a week the year before or after it. January 1's
// weekday is found once for both the check and the day.
constexpr bool FindYearDay(const TWeekDate& date, TYearDay& day) noexcept
{
    if (date.Year < daynumber::FirstYear || date.Year > daynumber::LastYear || date.Week < 1 ||
        date.Weekday < Monday || date.Weekday > Sunday) {
        return false;
    }
    const std::int32_t newYear = NewYearWeekdayOf(date.Year);
    if (date.Week > WeeksOf(newYear, daynumber::IsLeapYear(date.Year))) return false;
    day = WithinItsYear({date.Year, FirstMondayOf(newYear) + (date.Week - 1) * DaysPerWeek + (date.Weekday - Monday)});
    return day.Year <= daynumber::LastYear;
}

constexpr bool IsValidWeekDate(const TWeekDate& date) noexcept
{
    TYearDay day;
    return FindYearDay(date, day);
}

// The calendar year and day of a valid week date.
constexpr TYearDay YearDayOf(const TWeekDate& date) noexcept
{
    TYearDay day;
    FindYearDay(date, day);
    return day;
}

// The week date of a day of the year 1..9999 (dayOfYear within its year):
// its week is the week-year's whose Thursday it shares.
constexpr TWeekDate WeekDateOf(const TYearDay& day) noexcept
{
    const std::int32_t weekday = (NewYearWeekdayOf(day.Year) - Monday + day.DayOfYear - 1) % DaysPerWeek + Monday;
    constexpr std::int32_t thursday = 4;
    const TYearDay thursdayOfWeek = WithinItsYear({day.Year, day.DayOfYear + (thursday - weekday)});
    return {thursdayOfWeek.Year, (thursdayOfWeek.DayOfYear - 1) / DaysPerWeek + 1, weekday};
}

// The day number of a valid week date.
constexpr std::int32_t DayNumberOf(const TWeekDate& date) noexcept
{
    const TYearDay day = YearDayOf(date);
    return daynumber::DayNumberOf(day.Year, 1, 1) + day.DayOfYear - 1;
}

// The week date of a day number of the calendar, 1..3652059.
constexpr TWeekDate WeekDateOf(std::int32_t dayNumber) noexcept
{
    const std::int32_t year = daynumber::CalendarDateOf(dayNumber).Year;
    return WeekDateOf(TYearDay{year, dayNumber - daynumber::DayNumberOf(year, 1, 1) + 1});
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
static_assert(YearDayOf({2026, 53, 5}) == TYearDay{2027, 1} && YearDayOf({2025, 1, 1}) == TYearDay{2024, 365});
static_assert(WeekDateOf(TYearDay{2024, 366}) == TWeekDate{2025, 1, 2} && WeekDateOf(TYearDay{2021, 3}) == TWeekDate{2020, 53, 7});

}  // namespace weekdate
