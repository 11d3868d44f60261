// The ordinal date that logs, CSV files and ISO 8601 date-times hold most,
// YYYY-DDD with a day inside its year, converted in a few steps: its digits
// read in place, its month and day copied from a table, its year copied as
// it was written. Anything else, and every refusal, is left to the general
// forms, which convert these dates the same way (a test holds them equal
// over every day).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "cli/forms/FixedDigits.h"
#include "cli/results/ResultText.h"
#include "date/DayNumber.h"

namespace plaindates {

// YYYY-DDD's length, and the place of its separator.
inline constexpr std::size_t OrdinalDateLength = 8;
inline constexpr std::size_t SeparatorPlace = 4;
// YYYY-MM-DD: the calendar date that the ordinal date becomes.
inline constexpr std::size_t CalendarDateLength = 10;

// 1 for a leap year, else 0, from the year's pairs of digits: a year of a
// century is leap when its last two are a multiple of 4, a century's own
// year, which is rare and takes a branch of its own, when its first two
// are.
constexpr int LeapYearIndexOf(std::uint32_t centuries, std::uint32_t yearOfCentury) noexcept
{
    if (yearOfCentury != 0) [[likely]] return static_cast<int>((yearOfCentury & 3) == 0);
    return static_cast<int>((centuries & 3) == 0);
}

constexpr bool LeapYearIndexOfAgreesWithTheCalendar() noexcept
{
    for (std::uint32_t year = 0; year <= daynumber::LastYear; ++year) {
        if (LeapYearIndexOf(year / 100, year % 100) != daynumber::LeapYearIndex(static_cast<std::int32_t>(year))) return false;
    }
    return true;
}

static_assert(LeapYearIndexOfAgreesWithTheCalendar());
// The year 0000 alone lies before the calendar's first.
static_assert(daynumber::FirstYear == 1);

// The eight bytes at date, YYYY-DDD or YYYY/DDD, as the calendar date
// YYYY?MM?DD with the separator given, written to out (room for
// CalendarDateLength + 2 bytes). The year stays as it was written. 0 when
// they are not such a date of a year from 0001 on with its day inside the
// year.
[[gnu::always_inline]] inline std::size_t ConvertOrdinalDate(const char* date,
                                                             const resulttext::TMonthDaySeparators separators,
                                                             char* out) noexcept
{
    using namespace fixeddigits;
    // All eight bytes at once; a test that fails leaves at once, so that
    // nothing waits on it.
    const TEightDigits digits = ReadEightDigitsAround(date, SeparatorPlace);
    if (!digits.AllDigits) return 0;
    const std::uint64_t pairs = DigitPairs(digits.Values);
    const std::uint32_t centuries = ByteOf(pairs, 0);  // the year's first two digits
    const std::uint32_t yearOfCentury = ByteOf(pairs, 2);
    const std::uint32_t dayOfYear = ByteOf(pairs, 5) * 10 + ByteOf(digits.Values, 7);
    // The year 0000 lies before the calendar's first.
    if (yearOfCentury == 0 && centuries == 0) [[unlikely]] return 0;
    constexpr auto daysInLeapYear = static_cast<unsigned>(daynumber::DaysBeforeMonthTable.Days[1][12]);
    if (dayOfYear > daysInLeapYear) return 0;
    // The table has no text for day 0, nor for day 366 of a common year.
    const std::uint64_t monthDay =
        resulttext::MonthDayTextOf(LeapYearIndexOf(centuries, yearOfCentury), static_cast<std::int32_t>(dayOfYear));
    if (monthDay == 0) return 0;
    std::memcpy(out, date, SeparatorPlace);
    resulttext::PutMonthDayText(out + SeparatorPlace, monthDay, separators);
    return CalendarDateLength;
}

[[gnu::always_inline]] inline std::size_t ConvertOrdinalDate(const char* date, char separator, char* out) noexcept
{
    return ConvertOrdinalDate(date, resulttext::MonthDaySeparatorsOf(separator), out);
}

}  // namespace plaindates
