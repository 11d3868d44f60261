// The pieces of vtdate's results, written straight into the caller's room
// from tables of their digits: the hot path copies digits instead of
// dividing for each. The tables are computed from the date core's calendar.
#pragma once

#include <bit>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "cli/FastPaths.h"
#include "date/DayNumber.h"

namespace resulttext {

// The texts of 00..99, and of the days of the year 1..366 as "%i" writes
// them.
struct TDigitTexts {
    char Pairs[100][2]{};
    char DaysOfYear[367][4]{};  // up to three digits, then the count of them

    constexpr TDigitTexts()
    {
        for (int value = 0; value < 100; ++value) {
            Pairs[value][0] = static_cast<char>('0' + value / 10);
            Pairs[value][1] = static_cast<char>('0' + value % 10);
        }
        for (int value = 1; value <= 366; ++value) {
            char* text = DaysOfYear[value];
            int size = 0;
            if (value >= 100) text[size++] = static_cast<char>('0' + value / 100);
            if (value >= 10) text[size++] = static_cast<char>('0' + value / 10 % 10);
            text[size++] = static_cast<char>('0' + value % 10);
            text[3] = static_cast<char>(size);
        }
    }
};

inline constexpr TDigitTexts DigitTexts;

// The month and day of each day of the year 1..366 as text, Days[day][0]
// in a common year and Days[day][1] in a leap year: "?mm?dd", the
// separators still to be put in. A day of the year needs no calendar
// arithmetic, and its month and day cost one copy. A day's two texts lie
// side by side, where one step finds them.
struct TMonthDayTexts {
    static constexpr std::size_t Size = 6;  // ?mm?dd
    static constexpr std::size_t SeparatorPlaces[] = {0, 3};
    char Days[367][2][8]{};                 // eight bytes, for one whole copy

    constexpr TMonthDayTexts()
    {
        for (int leap = 0; leap < 2; ++leap) {
            const std::int32_t* const before = daynumber::DaysBeforeMonthTable.Days[leap];
            for (std::int32_t month = 1; month <= 12; ++month) {
                for (std::int32_t dayOfYear = before[month - 1] + 1; dayOfYear <= before[month]; ++dayOfYear) {
                    const std::int32_t day = dayOfYear - before[month - 1];
                    char* const text = Days[dayOfYear][leap];
                    text[1] = static_cast<char>('0' + month / 10);
                    text[2] = static_cast<char>('0' + month % 10);
                    text[4] = static_cast<char>('0' + day / 10);
                    text[5] = static_cast<char>('0' + day % 10);
                }
            }
        }
    }
};

inline constexpr TMonthDayTexts MonthDayTexts;

static_assert(std::string_view(MonthDayTexts.Days[365][0] + 1, 5) == std::string_view("12\0" "31", 5));
static_assert(std::string_view(MonthDayTexts.Days[60][1] + 1, 5) == std::string_view("02\0" "29", 5));
static_assert(std::string_view(MonthDayTexts.Days[60][0] + 1, 5) == std::string_view("03\0" "01", 5));

// The separators of "?mm?dd" at their places, made once for many dates:
// PutMonthDayText puts them in as it copies a text, over its zeros there.
struct TMonthDaySeparators {
    std::uint64_t Bytes = 0;
};

constexpr TMonthDaySeparators MonthDaySeparatorsOf(char separator) noexcept
{
    TMonthDaySeparators separators;
    for (const std::size_t place : TMonthDayTexts::SeparatorPlaces) {
        separators.Bytes |= std::uint64_t{static_cast<unsigned char>(separator)} << (8 * place);
    }
    return separators;
}

// The text of a day of the year 0..366 as one number: 0 for a day that
// does not lie in its year, day 0 and day 366 of a common year.
inline std::uint64_t MonthDayTextOf(int leap, std::int32_t dayOfYear) noexcept
{
    std::uint64_t text = 0;
    std::memcpy(&text, MonthDayTexts.Days[dayOfYear][leap], sizeof text);
    return text;
}

constexpr bool NoTextOfDay(const char (&text)[8]) noexcept
{
    for (const char byte : text) {
        if (byte != 0) return false;
    }
    return true;
}

static_assert(NoTextOfDay(MonthDayTexts.Days[0][0]) && NoTextOfDay(MonthDayTexts.Days[0][1]) &&
              NoTextOfDay(MonthDayTexts.Days[366][0]) && !NoTextOfDay(MonthDayTexts.Days[366][1]));

// "?mm?dd" of a text of MonthDayTextOf's, not 0, with the separator before
// the month and the day: the separators go into the zeros of the text's
// word in one or (SWAR), and all eight bytes are written in one store.
inline char* PutMonthDayTextSwar(char* out, std::uint64_t text, TMonthDaySeparators separators) noexcept
{
    static_assert(std::endian::native == std::endian::little, "the separators' bytes lie in the order of the text's");
    text |= separators.Bytes;
    std::memcpy(out, &text, sizeof text);
    return out + TMonthDayTexts::Size;
}

// Its plain twin, a byte at a time; it writes the six bytes of the text
// only.
inline char* PutMonthDayTextPlain(char* out, std::uint64_t text, TMonthDaySeparators separators) noexcept
{
    const char separator = static_cast<char>(separators.Bytes >> (8 * TMonthDayTexts::SeparatorPlaces[0]));
    for (std::size_t place = 0; place < TMonthDayTexts::Size; ++place) {
        const bool isSeparator =
            place == TMonthDayTexts::SeparatorPlaces[0] || place == TMonthDayTexts::SeparatorPlaces[1];
        out[place] = isSeparator ? separator : static_cast<char>(text >> (8 * place));
    }
    return out + TMonthDayTexts::Size;
}

// Eight bytes may be written.
inline char* PutMonthDayText(char* out, std::uint64_t text, TMonthDaySeparators separators) noexcept
{
    if constexpr (fastpaths::SwarPaths) return PutMonthDayTextSwar(out, text, separators);
    else return PutMonthDayTextPlain(out, text, separators);
}

// "?mm?dd" of a day of the year that lies in its year (1..365 or 366), with
// the separator before the month and the day. Eight bytes are written.
inline char* PutMonthDay(char* out, int leap, std::int32_t dayOfYear, TMonthDaySeparators separators) noexcept
{
    return PutMonthDayText(out, MonthDayTextOf(leap, dayOfYear), separators);
}

inline char* PutMonthDay(char* out, int leap, std::int32_t dayOfYear, char separator) noexcept
{
    return PutMonthDay(out, leap, dayOfYear, MonthDaySeparatorsOf(separator));
}

inline char* PutTwoDigits(char* out, std::uint32_t value) noexcept  // value: 0..99
{
    std::memcpy(out, DigitTexts.Pairs[value], 2);
    return out + 2;
}

// Four digits with leading zeros, five from the year 10000 on (day 999 of
// 9999 lies in 10001).
inline char* PutYear(char* out, std::uint32_t year) noexcept  // year: 0..99999
{
    if (year >= 10000) {
        *out++ = static_cast<char>('0' + year / 10000);
        year %= 10000;
    }
    out = PutTwoDigits(out, year / 100);
    return PutTwoDigits(out, year % 100);
}

// "yyyy?mm?dd" of a day that lies in its year (1..365 or 366), with leap
// the year's LeapYearIndex. Eight bytes are written after the year.
inline char* PutDateOfYearDay(char* out, std::int32_t year, int leap, std::int32_t dayOfYear, char separator) noexcept
{
    return PutMonthDay(PutYear(out, static_cast<std::uint32_t>(year)), leap, dayOfYear, separator);
}

// At most LongestShortText bytes, copied in two overlapping pieces of a
// fixed size: a time of day after its date costs no call.
inline constexpr std::size_t LongestShortText = 32;

[[gnu::always_inline]] inline char* PutShortText(char* out, std::string_view text) noexcept
{
    const char* const from = text.data();
    const std::size_t size = text.size();
    if (size >= 16) {
        std::memcpy(out, from, 16);
        std::memcpy(out + size - 16, from + size - 16, 16);
    } else if (size >= 8) {
        std::memcpy(out, from, 8);
        std::memcpy(out + size - 8, from + size - 8, 8);
    } else if (size >= 4) {
        std::memcpy(out, from, 4);
        std::memcpy(out + size - 4, from + size - 4, 4);
    } else {
        for (std::size_t i = 0; i < size; ++i) out[i] = from[i];
    }
    return out + size;
}

// "%i" of a day of the year, 1..366. All four bytes of its text are copied:
// the caller's room is larger.
inline char* PutDayOfYear(char* out, std::int32_t value) noexcept
{
    const char* const text = DigitTexts.DaysOfYear[value];
    std::memcpy(out, text, 4);
    return out + text[3];
}

// "%i" of a number of at most eleven characters.
inline char* PutDecimal(char* out, std::int32_t value) noexcept
{
    constexpr std::size_t longest = 11;
    return std::to_chars(out, out + longest, value).ptr;
}

// "%lld" of a count of days.
inline char* PutDecimal64(char* out, std::int64_t value) noexcept
{
    constexpr std::size_t longest = 20;
    return std::to_chars(out, out + longest, value).ptr;
}

inline char* PutText(char* out, std::string_view text) noexcept
{
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

// "yyyy/mm/dd", or with '-' between the fields.
inline char* PutCalendarDate(char* out, const daynumber::TCalendarDate& date, char separator) noexcept
{
    out = PutYear(out, static_cast<std::uint32_t>(date.Year));
    *out++ = separator;
    out = PutTwoDigits(out, static_cast<std::uint32_t>(date.Month));
    *out++ = separator;
    return PutTwoDigits(out, static_cast<std::uint32_t>(date.Day));
}

// "yyyy-ddd", or with another separator: the ordinal date with its year.
// dayOfYear: 1..366.
inline char* PutOrdinalDate(char* out, std::int32_t year, std::int32_t dayOfYear, char separator) noexcept
{
    out = PutYear(out, static_cast<std::uint32_t>(year));
    *out++ = separator;
    const auto days = static_cast<std::uint32_t>(dayOfYear);
    *out++ = static_cast<char>('0' + days / 100);
    return PutTwoDigits(out, days % 100);
}

}  // namespace resulttext
