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
// year when its first two are.
constexpr int LeapYearIndexOf(std::uint32_t centuries, std::uint32_t yearOfCentury) noexcept
{
    return static_cast<int>(((yearOfCentury != 0 ? yearOfCentury : centuries) & 3) == 0);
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

// The eight bytes at date, YYYY?DDD whatever byte stands at the separator's
// place, as the calendar date YYYY?MM?DD with the separator given, written
// to out (room for CalendarDateLength + 2 bytes). The year stays as it was
// written. 0 when they are not such a date of a year from 0001 on with its
// day inside the year.
[[gnu::always_inline]] inline std::size_t ConvertOrdinalDate(const char* date, char separator, char* out) noexcept
{
    using namespace fixeddigits;
    // All eight bytes at once; a test that fails leaves at once, so that
    // nothing waits on it.
    const TEightDigits digits = ReadEightDigits(date, ByteMask(SeparatorPlace));
    if (!digits.AllDigits) return 0;
    const std::uint64_t pairs = DigitPairs(digits.Values);
    const std::uint32_t centuries = ByteOf(pairs, 0);  // the year's first two digits
    const std::uint32_t yearOfCentury = ByteOf(pairs, 2);
    const std::uint32_t dayOfYear = ByteOf(pairs, 5) * 10 + ByteOf(digits.Values, 7);
    const int leap = LeapYearIndexOf(centuries, yearOfCentury);
    constexpr auto daysInCommonYear = static_cast<unsigned>(daynumber::DaysBeforeMonthTable.Days[0][12]);
    // Unsigned: day 0 wraps past every year's length.
    if ((centuries | yearOfCentury) == 0 || dayOfYear - 1 >= daysInCommonYear + leap) return 0;
    std::memcpy(out, date, SeparatorPlace);
    resulttext::PutMonthDay(out + SeparatorPlace, leap, static_cast<std::int32_t>(dayOfYear), separator);
    return CalendarDateLength;
}

}  // namespace plaindates
