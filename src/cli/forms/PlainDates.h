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

namespace plaindates {

// YYYY-DDD's length, and the place of its separator.
inline constexpr std::size_t OrdinalDateLength = 8;
inline constexpr std::size_t SeparatorPlace = 4;
// YYYY-MM-DD: the calendar date that the ordinal date becomes.
inline constexpr std::size_t CalendarDateLength = 10;

// What the eight bytes of YYYY-DDD are read against, made once: its
// zeros, the one bit in which '-' and '/' differ, and the most of each
// byte against the zeros.
inline constexpr std::uint64_t OrdinalDateZeros = fixeddigits::EightBytesAt("0000/000");
inline constexpr std::uint64_t OrdinalSeparatorBit = fixeddigits::EightBytesAt("0000-000") ^ OrdinalDateZeros;
inline constexpr std::uint64_t OrdinalDateMosts = fixeddigits::EightBytesAt("9999/999") ^ OrdinalDateZeros;
static_assert(std::popcount(OrdinalSeparatorBit) == 1 &&
              (fixeddigits::EightBytesAt("0000-000") | OrdinalSeparatorBit) == OrdinalDateZeros);

// The eight bytes of YYYY-DDD or YYYY/DDD at date, read at once: each
// digit's value in its byte, 0 at the separator's, and whether all eight
// are so. Against the zeros a digit becomes its value and any other byte
// lands past 9; with the separator's bit set, '-' and '/' are both '/',
// which becomes 0 and may be no more.
constexpr fixeddigits::TEightDigits ReadOrdinalDigits(const char* date) noexcept
{
    const std::uint64_t values = (fixeddigits::EightBytesAt(date) | OrdinalSeparatorBit) ^ OrdinalDateZeros;
    return {values, fixeddigits::BytesPast(values, OrdinalDateMosts) == 0};
}

constexpr bool IsOrdinalDateShape(const char (&bytes)[OrdinalDateLength]) noexcept
{
    for (std::size_t place = 0; place < OrdinalDateLength; ++place) {
        const bool wanted = place == SeparatorPlace ? fixeddigits::IsDateSeparator(bytes[place])
                                                    : fixeddigits::IsDigit(bytes[place]);
        if (!wanted) return false;
    }
    return true;
}

// Every byte value at every place, the others as wanted there: AllDigits
// exactly when it is wanted too.
constexpr bool ReadOrdinalDigitsTellsEveryByte() noexcept
{
    for (std::size_t place = 0; place < OrdinalDateLength; ++place) {
        for (int value = 0; value < 256; ++value) {
            char bytes[OrdinalDateLength] = {'1', '2', '3', '4', '-', '6', '7', '8'};
            bytes[place] = static_cast<char>(value);
            if (ReadOrdinalDigits(bytes).AllDigits != IsOrdinalDateShape(bytes)) return false;
        }
    }
    return true;
}

// Two bytes at once, of the values where a borrow or a carry could pass
// from one to the next.
constexpr bool ReadOrdinalDigitsTellsEveryPair() noexcept
{
    constexpr unsigned char edges[] = {0x00, 0x2C, '-', 0x2E, '/', '0', '5', '9', 0x3A, 0x7F,
                                       0x80, 0x89, 0x8A, 0xC6, 0xCF, 0xD0, 0xFD, 0xFF};
    for (std::size_t first = 0; first < OrdinalDateLength; ++first) {
        for (std::size_t second = first + 1; second < OrdinalDateLength; ++second) {
            for (const unsigned char a : edges) {
                for (const unsigned char b : edges) {
                    char bytes[OrdinalDateLength] = {'1', '2', '3', '4', '/', '6', '7', '8'};
                    bytes[first] = static_cast<char>(a);
                    bytes[second] = static_cast<char>(b);
                    if (ReadOrdinalDigits(bytes).AllDigits != IsOrdinalDateShape(bytes)) return false;
                }
            }
        }
    }
    return true;
}

static_assert(ReadOrdinalDigitsTellsEveryByte() && ReadOrdinalDigitsTellsEveryPair());
static_assert(fixeddigits::ByteOf(fixeddigits::DigitPairs(ReadOrdinalDigits("2026-253").Values), 0) == 20);
static_assert(fixeddigits::ByteOf(fixeddigits::DigitPairs(ReadOrdinalDigits("2026/253").Values), 5) == 25);
static_assert(!ReadOrdinalDigits("2026-2x3").AllDigits && !ReadOrdinalDigits("2026.253").AllDigits);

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

}  // namespace plaindates
