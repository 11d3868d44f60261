// The forms of the common route, converted in a few steps: the ordinal date
// that logs, CSV files and ISO 8601 date-times hold most, YYYY-DDD with a
// day inside its year (its digits read in place, its month and day copied
// from a table, its year copied as it was written), and the window's own
// YYYYMMDD (its day of the year from a table). Anything else, and every
// refusal, is left to the general forms, which convert these dates the same
// way (tests hold them equal over every day and every entry).
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "cli/forms/FixedDigits.h"
#include "cli/results/ResultText.h"
#include "date/DayNumber.h"

namespace commonforms {

// YYYY-DDD's length, and the place of its separator.
inline constexpr std::size_t OrdinalDateLength = 8;
// YYYYDDD, the window's form of it, without the separator.
inline constexpr std::size_t BareOrdinalDateLength = OrdinalDateLength - 1;
// YYYYMMDD, the window's calendar date.
inline constexpr std::size_t BareCalendarDateLength = 8;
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

// The eight bytes of YYYY-DDD or YYYY/DDD, as one word (EightBytesAt),
// read at once (SWAR, has more than): each digit's value in its byte, 0 at
// the separator's, and whether all eight are so. Against the zeros a digit
// becomes its value and any other byte lands past 9; with the separator's
// bit set, '-' and '/' are both '/', which becomes 0 and may be no more.
constexpr fixeddigits::TEightDigits ReadOrdinalDigitsSwar(std::uint64_t date) noexcept
{
    const std::uint64_t values = (date | OrdinalSeparatorBit) ^ OrdinalDateZeros;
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

constexpr fixeddigits::TEightDigits ReadOrdinalDigits(std::uint64_t date) noexcept
{
    if constexpr (fastpaths::SwarPaths) {
        return ReadOrdinalDigitsSwar(date);
    } else {
        char bytes[OrdinalDateLength]{};
        for (int i = 0; i < static_cast<int>(OrdinalDateLength); ++i) bytes[i] = static_cast<char>(fixeddigits::ByteOf(date, i));
        return ReadOrdinalDigitsPlain(bytes);
    }
}

constexpr fixeddigits::TEightDigits ReadOrdinalDigits(const char* date) noexcept
{
    return ReadOrdinalDigits(fixeddigits::EightBytesAt(date));
}

// The window's YYYYDDD at p as the word of YYYY-DDD: the year's four
// bytes, '-', the day's three, in two loads that stay inside the entry. No
// bytes are stored to be loaded again: a load over several smaller stores
// waits for them (a failed store-to-load forwarding), which made YYYYDDD a
// third slower than YYYY-DDD.
inline std::uint64_t OrdinalDateWordOfBare(const char* p) noexcept
{
    if constexpr (std::endian::native == std::endian::little) {
        std::uint32_t year = 0;
        std::uint32_t fromFourth = 0;  // the year's last byte and the day's three
        std::memcpy(&year, p, sizeof year);
        std::memcpy(&fromFourth, p + SeparatorPlace - 1, sizeof fromFourth);
        constexpr int bitsPerByte = 8;
        return year | std::uint64_t{'-'} << (bitsPerByte * SeparatorPlace) |
               std::uint64_t{fromFourth >> bitsPerByte} << (bitsPerByte * (SeparatorPlace + 1));
    } else {
        const char date[OrdinalDateLength] = {p[0], p[1], p[2], p[3], '-', p[4], p[5], p[6]};
        return fixeddigits::EightBytesAt(date);
    }
}

static_assert(fixeddigits::ByteOf(fixeddigits::DigitPairs(ReadOrdinalDigits("2026-253").Values), 0) == 20);
static_assert(fixeddigits::ByteOf(fixeddigits::DigitPairs(ReadOrdinalDigits("2026/253").Values), 5) == 25);
static_assert(!ReadOrdinalDigits("2026-2x3").AllDigits && !ReadOrdinalDigits("2026.253").AllDigits);
static_assert(ReadOrdinalDigitsSwar(fixeddigits::EightBytesAt("2026-253")).Values ==
              ReadOrdinalDigitsPlain("2026-253").Values);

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

// The day number of January 1 of every year, 1..10000: a day's year is
// found by one multiplication and a look at this table, not by division
// through the calendar's cycles; a filter of counts does little else.
struct TYearStarts {
    std::int32_t Days[daynumber::LastYear + 2]{};

    constexpr TYearStarts()
    {
        for (std::int32_t year = daynumber::FirstYear; year <= daynumber::LastYear + 1; ++year) {
            Days[year] = daynumber::DayNumberOf(year, 1, 1);
        }
    }
};

inline constexpr TYearStarts YearStarts;

struct TYearAndDay {
    std::int32_t Year = 0;
    std::int32_t DayOfYear = 0;  // 1..366
};

// The year and the day of the year of a day number from 1 to 3652059: the
// mean year of 146097 / 400 days puts the year at most one off.
constexpr TYearAndDay YearAndDayOf(std::int32_t dayNumber) noexcept
{
    constexpr std::uint64_t yearsPerCycle = 400;
    auto year = static_cast<std::int32_t>(static_cast<std::uint64_t>(dayNumber - 1) * yearsPerCycle /
                                          daynumber::DaysPer400Years) + 1;
    if (YearStarts.Days[year] > dayNumber) --year;
    else if (year < daynumber::LastYear && YearStarts.Days[year + 1] <= dayNumber) ++year;
    return {year, dayNumber - YearStarts.Days[year] + 1};
}

static_assert(YearAndDayOf(1).Year == 1 && YearAndDayOf(1).DayOfYear == 1);
static_assert(YearAndDayOf(730120 + 365).Year == 2000 && YearAndDayOf(730120 + 365).DayOfYear == 366);
static_assert(YearAndDayOf(daynumber::LastDayNumber).Year == 9999 && YearAndDayOf(daynumber::LastDayNumber).DayOfYear == 365);

// The day of a day number from 1 to 3652059 as the calendar date, or with
// toOrdinal the ordinal date, each with its year and the separator given.
inline char* PutDayOfNumber(char* out, std::int32_t dayNumber, bool toOrdinal, char separator) noexcept
{
    const TYearAndDay day = YearAndDayOf(dayNumber);
    if (toOrdinal) return resulttext::PutOrdinalDate(out, day.Year, day.DayOfYear, separator);
    return resulttext::PutDateOfYearDay(out, day.Year, daynumber::LeapYearIndex(day.Year), day.DayOfYear, separator);
}

// The counts that the common route takes: those in [First, Last], the days
// that need no rule beyond the offset (not Excel's days up to its phantom
// 1900-02-29), written as calendar dates or, with ToOrdinal, ordinal dates.
struct TCountRoute {
    std::int64_t Offset = 0;  // the count of day number 0
    std::int64_t First = 1;
    std::int64_t Last = 0;  // below First: no count takes the route
    bool ToOrdinal = false;
};

// The most digits the route reads: more than any count of a day has.
inline constexpr std::size_t LongestCountAtOnce = 9;

// The route and its day arithmetic, with no call, take Excel serials in
// 0.87x the CPU time of the general count forms (1.46x bare YYYYDDD's time
// against 1.68x, median of five runs). A loop reads the digits: SWAR, two
// overlapping loads of four bytes, saved 4% of the instructions, too little
// for a second trick to pay.
// The day that a count of digits names, with its year: the result's size,
// or 0 for any other entry, a count with a sign among them. The general
// count forms, its plain twin, answer the rest.
[[gnu::always_inline]] inline std::size_t ConvertCountAtOnce(std::string_view entry, const TCountRoute& route,
                                                             char separator, char* out) noexcept
{
    if (entry.empty() || entry.size() > LongestCountAtOnce) return 0;
    const std::int64_t count = fixeddigits::ValueOfDigits(entry);
    // Not digits (-1), or a count outside the route, which may begin below 0.
    if (count < 0 || count < route.First || count > route.Last) return 0;
    return static_cast<std::size_t>(
        PutDayOfNumber(out, static_cast<std::int32_t>(count - route.Offset), route.ToOrdinal, separator) - out);
}

// Eight digits, each read against '0' and 9.
inline constexpr std::uint64_t EightZeros = fixeddigits::EightBytesAt("00000000");
inline constexpr std::uint64_t EightDigitLimits = fixeddigits::EightBytesAt("99999999") ^ EightZeros;

// The eight bytes at p read at once (SWAR, has more than): each digit's
// value in its byte, and whether all eight are digits.
constexpr fixeddigits::TEightDigits ReadEightDigitsSwar(const char* p) noexcept
{
    return fixeddigits::ReadPatternSwar(p, EightZeros, EightDigitLimits);
}

// Its plain twin, a byte at a time; Values only when AllDigits.
constexpr fixeddigits::TEightDigits ReadEightDigitsPlain(const char* p) noexcept
{
    return fixeddigits::ReadPatternPlain(p, "00000000");
}

constexpr fixeddigits::TEightDigits ReadEightDigits(const char* p) noexcept
{
    if constexpr (fastpaths::SwarPaths) return ReadEightDigitsSwar(p);
    else return ReadEightDigitsPlain(p);
}

static_assert(ReadEightDigits("19991231").AllDigits && !ReadEightDigits("1999-231").AllDigits);

// The eight bytes at date, YYYYMMDD, as the day of its year, or with iso as
// YYYY-DDD, written to out (room for ResultCapacity bytes). 0 when they are
// not such a date of a year from 0001 on.
[[gnu::always_inline]] inline std::size_t ConvertCalendarDate(const char* date, bool iso, char* out) noexcept
{
    using namespace fixeddigits;
    const TEightDigits digits = ReadEightDigits(date);
    if (!digits.AllDigits) return 0;
    const std::uint64_t pairs = DigitPairs(digits.Values);
    const std::uint32_t centuries = ByteOf(pairs, 0);
    const std::uint32_t yearOfCentury = ByteOf(pairs, 2);
    const std::uint32_t month = ByteOf(pairs, 4);
    const std::uint32_t day = ByteOf(pairs, 6);
    if (yearOfCentury == 0 && centuries == 0) [[unlikely]] return 0;
    constexpr std::uint32_t monthsInYear = 12;
    if (month - 1 >= monthsInYear) return 0;  // month 0 wraps past 12
    const std::int32_t* const before = daynumber::DaysBeforeMonthTable.Days[LeapYearIndexOf(centuries, yearOfCentury)];
    if (day == 0 || static_cast<std::int32_t>(day) > before[month] - before[month - 1]) return 0;
    const std::int32_t dayOfYear = before[month - 1] + static_cast<std::int32_t>(day);
    if (!iso) return static_cast<std::size_t>(resulttext::PutDayOfYear(out, dayOfYear) - out);
    const auto year = static_cast<std::int32_t>(centuries * 100 + yearOfCentury);
    return static_cast<std::size_t>(resulttext::PutOrdinalDate(out, year, dayOfYear, '-') - out);
}

// The eight bytes of YYYY-DDD or YYYY/DDD, as one word, as the calendar
// date YYYY?MM?DD with the separator given, written to out (room for
// CalendarDateLength + 2 bytes); year: the four bytes of the year as it was
// written, which stay so. 0 when they are not such a date of a year from
// 0001 on with its day inside the year.
[[gnu::always_inline]] inline std::size_t ConvertOrdinalDateWord(const std::uint64_t date, const char* const year,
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
    std::memcpy(out, year, SeparatorPlace);
    resulttext::PutMonthDayText(out + SeparatorPlace, monthDay, separators);
    return CalendarDateLength;
}

// The same for the eight bytes at date, YYYY-DDD or YYYY/DDD.
[[gnu::always_inline]] inline std::size_t ConvertOrdinalDate(const char* date,
                                                             const resulttext::TMonthDaySeparators separators,
                                                             char* out) noexcept
{
    return ConvertOrdinalDateWord(fixeddigits::EightBytesAt(date), date, separators, out);
}

[[gnu::always_inline]] inline std::size_t ConvertOrdinalDate(const char* date, char separator, char* out) noexcept
{
    return ConvertOrdinalDate(date, resulttext::MonthDaySeparatorsOf(separator), out);
}

}  // namespace commonforms
