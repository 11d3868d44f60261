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

// The year of YYYY?DDD as its two halves (20 and 26 of 2026), the day, and
// whether all seven are digits.
struct TOrdinalDigits {
    std::uint32_t Century = 0;
    std::uint32_t YearOfCentury = 0;
    std::uint32_t DayOfYear = 0;
    bool AllDigits = false;
};

[[gnu::always_inline]] inline TOrdinalDigits ReadOrdinalDigits(const char* date) noexcept
{
    using namespace fixeddigits;
    const TEightDigits digits = ReadEightDigits(date, ByteMask(SeparatorPlace));
    const std::uint64_t pairs = DigitPairs(digits.Values);
    return {ByteOf(pairs, 0), ByteOf(pairs, 2), ByteOf(pairs, 5) * 10 + ByteOf(digits.Values, 7), digits.AllDigits};
}

// The leap year index of the year of those halves: a leap year when its
// last two digits are a multiple of 4, or are 00 and its first two are. No
// division, unlike the year's number.
constexpr int LeapYearIndexOf(std::uint32_t century, std::uint32_t yearOfCentury) noexcept
{
    const std::uint32_t decisive = yearOfCentury != 0 ? yearOfCentury : century;
    return static_cast<int>((decisive & 3) == 0);
}

static_assert(LeapYearIndexOf(20, 24) == 1 && LeapYearIndexOf(20, 26) == 0);
static_assert(LeapYearIndexOf(20, 0) == 1 && LeapYearIndexOf(19, 0) == 0 && LeapYearIndexOf(0, 4) == 1);

// The eight bytes at date, YYYY?DDD whatever byte stands at the separator's
// place, as the calendar date YYYY?MM?DD with the separator given, written
// to out (room for CalendarDateLength + 2 bytes). The year stays as it was
// written. 0 when they are not such a date of a year from 0001 on with its
// day inside the year.
[[gnu::always_inline]] inline std::size_t ConvertOrdinalDate(const char* date, char separator, char* out) noexcept
{
    const auto [century, yearOfCentury, dayOfYear, allDigits] = ReadOrdinalDigits(date);
    const int leap = LeapYearIndexOf(century, yearOfCentury);
    // The length of the year without a look in the table.
    constexpr auto daysInCommonYear = static_cast<unsigned>(daynumber::DaysBeforeMonthTable.Days[0][12]);
    const unsigned daysInYear = daysInCommonYear + static_cast<unsigned>(leap);
    // The year 0000 is the one before the first; unsigned, day 0 wraps past
    // every year's length. One branch for the three: the dates that are met
    // pass all of them.
    static_assert(daynumber::FirstYear == 1);
    const bool isYear = (century | yearOfCentury) != 0;
    if (!(allDigits & isYear & (dayOfYear - 1 < daysInYear))) return 0;
    std::memcpy(out, date, SeparatorPlace);
    resulttext::PutMonthDay(out + SeparatorPlace, leap, static_cast<std::int32_t>(dayOfYear), separator);
    return CalendarDateLength;
}

}  // namespace plaindates
