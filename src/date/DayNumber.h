// Calendar arithmetic on day numbers (0001/01/01 is day 1, Gregorian calendar
// for every year). Raw arithmetic only: callers check that a date is valid
// before they ask for its number.
#pragma once

#include <cstdint>

namespace daynumber {

// 1899/12/30, day 0 of a TDateTime.
inline constexpr std::int32_t DateTimeEpoch = 693594;

inline constexpr std::int32_t DaysPer400Years = 146097;
inline constexpr std::int32_t DaysPer100Years = 36524;  // a century ending in a common year
inline constexpr std::int32_t DaysPer4Years = 1461;

struct TCalendarDate {
    std::int32_t Year = 0;
    std::int32_t Month = 0;
    std::int32_t Day = 0;
    friend constexpr bool operator==(const TCalendarDate&, const TCalendarDate&) = default;
};

// The years that a date of the calendar may have.
inline constexpr std::int32_t FirstYear = 1;
inline constexpr std::int32_t LastYear = 9999;

// 1 for a leap year, else 0: every fourth year, but of the hundredth years
// only every fourth. Computed without a branch (on random dates a
// mispredicted branch costs more than the arithmetic) and with one division:
// a multiple of 4 is a multiple of 100 when it is one of 25, and a multiple
// of 100 is one of 400 when it is one of 16.
constexpr int LeapYearIndex(std::int32_t year) noexcept
{
    return static_cast<int>(((year & 3) == 0) & ((year % 25 != 0) | ((year & 15) == 0)));
}

constexpr bool IsLeapYear(std::int32_t year) noexcept
{
    return LeapYearIndex(year) == 1;
}

// Days of the year before the first of each month, in a common year [0] and
// a leap year [1]; the thirteenth is the length of the year.
struct TDaysBeforeMonthTable {
    std::int32_t Days[2][13]{};

    constexpr TDaysBeforeMonthTable()
    {
        constexpr std::int32_t lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        for (int leap = 0; leap < 2; ++leap) {
            for (int month = 1; month <= 12; ++month) {
                const std::int32_t february = month - 1 == 1 ? leap : 0;
                Days[leap][month] = Days[leap][month - 1] + lengths[month - 1] + february;
            }
        }
    }
};

inline constexpr TDaysBeforeMonthTable DaysBeforeMonthTable;

// Days of the year before the first of the month; month: 1..12.
constexpr std::int32_t DaysBeforeMonth(std::int32_t year, std::int32_t month) noexcept
{
    return DaysBeforeMonthTable.Days[LeapYearIndex(year)][month - 1];
}

// month: 1..12.
constexpr std::int32_t DaysInMonth(std::int32_t year, std::int32_t month) noexcept
{
    const std::int32_t* const before = DaysBeforeMonthTable.Days[LeapYearIndex(year)];
    return before[month] - before[month - 1];
}

constexpr std::int32_t DaysInYear(std::int32_t year) noexcept
{
    return DaysBeforeMonthTable.Days[LeapYearIndex(year)][12];
}

constexpr bool IsValidDate(std::int32_t year, std::int32_t month, std::int32_t day) noexcept
{
    return year >= FirstYear && year <= LastYear && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month);
}

// A valid date of the years 1..9999 to its day number, 1..3652059.
constexpr std::int32_t DayNumberOf(std::int32_t year, std::int32_t month, std::int32_t day) noexcept
{
    const std::int32_t dayOfYear = DaysBeforeMonth(year, month) + day;  // 1..366
    const std::int32_t before = year - 1;  // 0..9998 whole years before this one
    // before * 365 <= 3649270, so the sum stays far inside 32 bits.
    return before * 365 + before / 4 - before / 100 + before / 400 + dayOfYear;
}

// A day number of 1 or more to its date; the rule runs on past 9999/12/31
// (day 3652060 is 10000/01/01). Day numbers of 0 or less have no date.
constexpr TCalendarDate CalendarDateOf(std::int32_t dayNumber) noexcept
{
    if (dayNumber <= 0) return {};
    std::int32_t rest = dayNumber - 1;  // 0..2^31-2
    std::int32_t year = 1 + 400 * (rest / DaysPer400Years);  // at most 1 + 400*14699: fits
    rest %= DaysPer400Years;  // 0..146096

    std::int32_t centuries = rest / DaysPer100Years;  // 0..4
    if (centuries == 4) centuries = 3;  // the last day of a leap 400th year
    rest -= centuries * DaysPer100Years;  // 0..36524
    year += 100 * centuries;

    year += 4 * (rest / DaysPer4Years);
    rest %= DaysPer4Years;  // 0..1460

    std::int32_t years = rest / 365;  // 0..4
    if (years == 4) years = 3;  // the last day of a leap year
    rest -= years * 365;  // 0..365
    year += years;

    std::int32_t month = 1;
    while (rest >= DaysInMonth(year, month)) {
        rest -= DaysInMonth(year, month);
        ++month;
    }
    return {year, month, rest + 1};
}

// The first and the last day of the calendar: 0001/01/01 and 9999/12/31.
inline constexpr std::int32_t FirstDayNumber = DayNumberOf(FirstYear, 1, 1);
inline constexpr std::int32_t LastDayNumber = DayNumberOf(LastYear, 12, 31);

static_assert(DayNumberOf(1, 1, 1) == 1);
static_assert(DayNumberOf(1899, 12, 30) == DateTimeEpoch);
static_assert(DayNumberOf(1999, 12, 31) == 730119);
static_assert(DayNumberOf(2000, 1, 1) == 730120);
static_assert(DayNumberOf(9999, 12, 31) == 3652059);
static_assert(FirstDayNumber == 1 && LastDayNumber == 3652059);
static_assert(DaysBeforeMonth(1999, 12) + 31 == 365 && DaysBeforeMonth(2000, 12) + 31 == 366);
static_assert(DaysBeforeMonth(1900, 3) == 59 && DaysBeforeMonth(2000, 3) == 60);
static_assert(DaysInMonth(1900, 2) == 28 && DaysInMonth(2000, 2) == 29 && DaysInMonth(2001, 12) == 31);
static_assert(DaysInYear(1900) == 365 && DaysInYear(2000) == 366 && DaysInYear(2024) == 366);
static_assert(!IsLeapYear(1) && IsLeapYear(4) && !IsLeapYear(100) && IsLeapYear(400) && !IsLeapYear(2100) &&
              IsLeapYear(0) && !IsLeapYear(-1) && IsLeapYear(-4) && !IsLeapYear(-100) && IsLeapYear(-400));
static_assert(CalendarDateOf(1) == TCalendarDate{1, 1, 1});
static_assert(CalendarDateOf(DateTimeEpoch) == TCalendarDate{1899, 12, 30});
static_assert(CalendarDateOf(730120) == TCalendarDate{2000, 1, 1});
static_assert(CalendarDateOf(730120 + 365) == TCalendarDate{2000, 12, 31});
static_assert(CalendarDateOf(730120 + 366) == TCalendarDate{2001, 1, 1});
static_assert(CalendarDateOf(3652059) == TCalendarDate{9999, 12, 31});
static_assert(CalendarDateOf(3652060) == TCalendarDate{10000, 1, 1});
static_assert(CalendarDateOf(0) == TCalendarDate{});

}  // namespace daynumber
