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

// The year and day of YYYY?DDD, and whether all seven are digits.
struct TOrdinalDigits {
    std::uint32_t Year = 0;
    std::uint32_t DayOfYear = 0;
    bool AllDigits = false;
};

[[gnu::always_inline]] inline TOrdinalDigits ReadOrdinalDigits(const char* date) noexcept
{
    using namespace fixeddigits;
    const TEightDigits digits = ReadEightDigits(date, ByteMask(SeparatorPlace));
    const std::uint64_t pairs = DigitPairs(digits.Values);
    return {ByteOf(pairs, 0) * 100 + ByteOf(pairs, 2), ByteOf(pairs, 5) * 10 + ByteOf(digits.Values, 7),
            digits.AllDigits};
}

// The eight bytes at date, YYYY?DDD whatever byte stands at the separator's
// place, as the calendar date YYYY?MM?DD with the separator given, written
// to out (room for CalendarDateLength + 2 bytes). The year stays as it was
// written. 0 when they are not such a date of a year from 0001 on with its
// day inside the year.
[[gnu::always_inline]] inline std::size_t ConvertOrdinalDate(const char* date, char separator, char* out) noexcept
{
    const auto [year, dayOfYear, allDigits] = ReadOrdinalDigits(date);
    const int leap = daynumber::LeapYearIndex(static_cast<std::int32_t>(year));
    const auto daysInYear = static_cast<unsigned>(daynumber::DaysBeforeMonthTable.Days[leap][12]);
    // Unsigned: day 0 wraps past every year's length.
    if (!allDigits || year < daynumber::FirstYear || dayOfYear - 1 >= daysInYear) return 0;
    std::memcpy(out, date, SeparatorPlace);
    resulttext::PutMonthDay(out + SeparatorPlace, leap, static_cast<std::int32_t>(dayOfYear), separator);
    return CalendarDateLength;
}

}  // namespace plaindates
