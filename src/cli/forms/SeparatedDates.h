// The ordinal date that logs, CSV files and ISO 8601 date-times hold most,
// YYYY-DDD with a day inside its year, converted in a few steps: its digits
// read in place, its month and day copied from a table, its year copied as
// it was written. Anything else, and every refusal, is left to the general
// forms, which convert these dates the same way (a test holds them equal
// over every day).
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "cli/forms/FixedDigits.h"
#include "cli/results/ResultText.h"
#include "date/DayNumber.h"

namespace separateddates {

// YYYY-DDD's length, and the place of its separator.
inline constexpr std::size_t OrdinalDateLength = 8;
// YYYYDDD, the window's form of it, without the separator.
inline constexpr std::size_t BareOrdinalDateLength = OrdinalDateLength - 1;
inline constexpr std::size_t SeparatorPlace = 4;
// YYYY-MM-DD: the calendar date that the ordinal date becomes.
inline constexpr std::size_t CalendarDateLength = 10;

// What the eight bytes of YYYY-DDD are read against, made once: its
// zeros, the one bit in which '-' and '/' differ, and each byte's limit
// against the zeros.
inline constexpr std::uint64_t OrdinalDateZeros = fixeddigits::EightBytesAt("0000/000");
inline constexpr std::uint64_t OrdinalSeparatorBit = fixeddigits::EightBytesAt("0000-000") ^ OrdinalDateZeros;
inline constexpr std::uint64_t OrdinalDateLimits = fixeddigits::EightBytesAt("9999/999") ^ OrdinalDateZeros;
static_assert(std::popcount(OrdinalSeparatorBit) == 1 &&
              (fixeddigits::EightBytesAt("0000-000") | OrdinalSeparatorBit) == OrdinalDateZeros);

// The eight bytes of YYYY-DDD or YYYY/DDD at date, read at once (SWAR, has
// more than): each digit's value in its byte, 0 at the separator's, and
// whether all eight are so. Against the zeros a digit becomes its value
// and any other byte lands past 9; with the separator's bit set, '-' and
// '/' are both '/', which becomes 0 and may be no more.
constexpr fixeddigits::TEightDigits ReadOrdinalDigitsSwar(const char* date) noexcept
{
    const std::uint64_t values = (fixeddigits::EightBytesAt(date) | OrdinalSeparatorBit) ^ OrdinalDateZeros;
    return {values, fixeddigits::HasMoreThan(values, OrdinalDateLimits) == 0};
}

// Its plain twin, a byte at a time; Values only when AllDigits.
constexpr fixeddigits::TEightDigits ReadOrdinalDigitsPlain(const char* date) noexcept
{
    fixeddigits::TEightDigits digits{0, true};
    for (std::size_t place = 0; place < OrdinalDateLength; ++place) {
        const char byte = date[place];
        if (place == SeparatorPlace) {
            digits.AllDigits &= fixeddigits::IsDateSeparator(byte);
        } else if (fixeddigits::IsDigit(byte)) {
            digits.Values |= std::uint64_t{static_cast<unsigned char>(byte - '0')} << (8 * place);
        } else {
            digits.AllDigits = false;
        }
    }
    return digits;
}

constexpr fixeddigits::TEightDigits ReadOrdinalDigits(const char* date) noexcept
{
    if constexpr (fastpaths::SwarPaths) return ReadOrdinalDigitsSwar(date);
    else return ReadOrdinalDigitsPlain(date);
}

static_assert(fixeddigits::ByteOf(fixeddigits::DigitPairs(ReadOrdinalDigits("2026-253").Values), 0) == 20);
static_assert(fixeddigits::ByteOf(fixeddigits::DigitPairs(ReadOrdinalDigits("2026/253").Values), 5) == 25);
static_assert(!ReadOrdinalDigits("2026-2x3").AllDigits && !ReadOrdinalDigits("2026.253").AllDigits);
static_assert(ReadOrdinalDigitsSwar("2026-253").Values == ReadOrdinalDigitsPlain("2026-253").Values);

// 1 for a leap year, else 0, from the year's pairs of digits, with no
// division: a year of a century is leap when its last two are a multiple
// of 4, a century's own year, which is rare and takes a branch of its own,
// when its first two are.
constexpr int LeapYearIndexOfPairs(std::uint32_t centuries, std::uint32_t yearOfCentury) noexcept
{
    if (yearOfCentury != 0) [[likely]] return static_cast<int>((yearOfCentury & 3) == 0);
    return static_cast<int>((centuries & 3) == 0);
}

// Its plain twin: the calendar's own rule over the whole year.
constexpr int LeapYearIndexOfPlain(std::uint32_t centuries, std::uint32_t yearOfCentury) noexcept
{
    return daynumber::LeapYearIndex(static_cast<std::int32_t>(centuries * 100 + yearOfCentury));
}

constexpr int LeapYearIndexOf(std::uint32_t centuries, std::uint32_t yearOfCentury) noexcept
{
    if constexpr (fastpaths::SwarPaths) return LeapYearIndexOfPairs(centuries, yearOfCentury);
    else return LeapYearIndexOfPlain(centuries, yearOfCentury);
}

static_assert(LeapYearIndexOf(20, 24) == 1 && LeapYearIndexOf(19, 0) == 0 && LeapYearIndexOf(20, 0) == 1 &&
              LeapYearIndexOf(20, 26) == 0);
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
    const TEightDigits digits = ReadOrdinalDigits(date);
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

}  // namespace separateddates
