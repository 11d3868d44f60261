// ISO 8601 week dates as entries, YYYY-Www-D and YYYYWwwD, and a week alone,
// YYYY-Www and YYYYWww, which names its Monday as Python's
// date.fromisoformat reads it; and the week date that --to week writes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "cli/FastPaths.h"

#include "cli/forms/CommonForms.h"
#include "cli/forms/FixedDigits.h"
#include "cli/results/ResultText.h"
#include "date/WeekDate.h"

namespace weekforms {

// The place of the 'W' in the basic forms, and in the extended ones after
// the year's '-'.
inline constexpr std::size_t BasicMarkPlace = 4;
inline constexpr std::size_t ExtendedMarkPlace = 5;
inline constexpr char WeekMark = 'W';
// YYYY-Www-D, the form that text holds and --to week writes.
inline constexpr std::size_t WeekDateLength = 10;

// Whether an entry is written as a week date, a 'W' after its year: the
// forms that no other reading shares.
constexpr bool HasWeekMark(std::string_view entry) noexcept
{
    return entry.size() > ExtendedMarkPlace &&
           (entry[BasicMarkPlace] == WeekMark || (entry[BasicMarkPlace] == '-' && entry[ExtendedMarkPlace] == WeekMark));
}

// The week date that an entry (or a date-time's date) is written as, by its
// length and the places of its 'W' and '-': its numbers as written, not yet
// checked against the calendar; false for any other text.
constexpr bool ReadWeekDate(std::string_view entry, weekdate::TWeekDate& date) noexcept
{
    const auto number = [&entry](std::size_t place, std::size_t digits, std::int32_t& value) {
        value = place + digits <= entry.size() ? fixeddigits::ValueOfDigits(entry.substr(place, digits)) : -1;
        return value >= 0;
    };
    if (!HasWeekMark(entry) || !number(0, 4, date.Year)) return false;
    const bool extended = entry[BasicMarkPlace] == '-';
    const std::size_t week = extended ? ExtendedMarkPlace + 1 : BasicMarkPlace + 1;
    if (!number(week, 2, date.Week)) return false;
    const std::size_t weekEnd = week + 2;
    date.Weekday = weekdate::Monday;  // a week alone
    if (entry.size() == weekEnd) return true;
    const std::size_t weekday = extended ? weekEnd + 1 : weekEnd;
    if (extended && entry[weekEnd] != '-') return false;
    return entry.size() == weekday + 1 && number(weekday, 1, date.Weekday);
}

static_assert([] {
    weekdate::TWeekDate date;
    return ReadWeekDate("2026-W51-4", date) && date == weekdate::TWeekDate{2026, 51, 4};
}());
static_assert([] {
    weekdate::TWeekDate date;
    return ReadWeekDate("2026W51", date) && date == weekdate::TWeekDate{2026, 51, 1};
}());
static_assert([] {
    weekdate::TWeekDate date;
    return !ReadWeekDate("2026-W514", date) && !ReadWeekDate("2026W51-4", date) && !ReadWeekDate("2026-w51-4", date) &&
           !ReadWeekDate("2026-W5-14", date) && !ReadWeekDate("2026-W51-", date) && !ReadWeekDate("2026-W51-45", date);
}());

// "YYYY-Www-D", whatever the style: the week date has one notation.
inline char* PutWeekDate(char* out, const weekdate::TWeekDate& date) noexcept
{
    out = resulttext::PutYear(out, static_cast<std::uint32_t>(date.Year));
    *out++ = '-';
    *out++ = WeekMark;
    out = resulttext::PutTwoDigits(out, static_cast<std::uint32_t>(date.Week));
    *out++ = '-';
    *out++ = static_cast<char>('0' + date.Weekday);
    return out;
}

// The week date of a day of a year 1..9999, dayOfYear within it.
inline char* PutWeekDateOf(char* out, std::int32_t year, std::int32_t dayOfYear) noexcept
{
    return PutWeekDate(out, weekdate::WeekDateOf(weekdate::TYearDay{year, dayOfYear}));
}

// A day read at once, as its year and day of the year; none where the
// bytes name no day, which the general path then refuses or leaves.
struct TReadDay {
    bool Valid = false;
    weekdate::TYearDay Day;
};

// The ten bytes of YYYY-Www-D at p, their day: what text mode and the
// common route read, by the rule of ReadWeekDate.
inline TReadDay ReadExtendedWeekDateAt(const char* p) noexcept
{
    if (p[BasicMarkPlace] != '-' || p[ExtendedMarkPlace] != WeekMark || p[ExtendedMarkPlace + 3] != '-') return {};
    const weekdate::TWeekDate date{fixeddigits::ValueOfDigits({p, 4}), fixeddigits::ValueOfDigits({p + 6, 2}),
                                   fixeddigits::ValueOfDigits({p + 9, 1})};
    TReadDay read;
    read.Valid = weekdate::FindYearDay(date, read.Day);  // -1, not a digit, is out of every range
    return read;
}

// The day of YYYY-DDD, YYYY/DDD, YYYY-MM-DD or YYYY/MM/DD, the forms that
// --to week takes at once: none for any other entry, and for a date that
// is none (the general path refuses it). entry: at least five bytes, a
// separator after its fourth.
inline TReadDay ReadSeparatedDate(std::string_view entry) noexcept
{
    using fixeddigits::ValueOfDigits;
    const char* const p = entry.data();
    const std::int32_t year = ValueOfDigits({p, 4});
    if (year < daynumber::FirstYear) return {};
    if (entry.size() == 8) {  // YYYY?DDD
        const std::int32_t dayOfYear = ValueOfDigits({p + 5, 3});
        if (dayOfYear < 1 || dayOfYear > daynumber::DaysInYear(year)) return {};
        return {true, {year, dayOfYear}};
    }
    if (entry.size() != 10 || p[7] != p[4]) return {};  // YYYY?MM?DD
    const std::int32_t month = ValueOfDigits({p + 5, 2});
    const std::int32_t day = ValueOfDigits({p + 8, 2});
    if (!daynumber::IsValidDate(year, month, day)) return {};
    return {true, {year, daynumber::DaysBeforeMonth(year, month) + day}};
}

// The first eight bytes of YYYY-Www-D, "YYYY-Www", read at once (SWAR, has
// more than, as YYYY-DDD is read): each digit's value in its byte, 0 at the
// '-' and the 'W', which must be just those, and whether all eight are so.
inline constexpr std::uint64_t WeekWordZeros = fixeddigits::EightBytesAt("0000-W00");
inline constexpr std::uint64_t WeekWordLimits = fixeddigits::EightBytesAt("9999-W99") ^ WeekWordZeros;

constexpr fixeddigits::TEightDigits ReadWeekWordSwar(const char* p) noexcept
{
    return fixeddigits::ReadPatternSwar(p, WeekWordZeros, WeekWordLimits);
}

// Its plain twin, a byte at a time; Values only when AllDigits.
constexpr fixeddigits::TEightDigits ReadWeekWordPlain(const char* p) noexcept
{
    return fixeddigits::ReadPatternPlain(p, "0000-W00");
}

constexpr fixeddigits::TEightDigits ReadWeekWord(const char* p) noexcept
{
    if constexpr (fastpaths::SwarPaths) return ReadWeekWordSwar(p);
    else return ReadWeekWordPlain(p);
}

// Of every week-year, made once from the week rule: the day of the year
// of its week 1's Monday (-2..4), and whether it has a week 53, so that a
// week date's day is a look and a sum, not the rule's divisions.
struct TWeekYears {
    std::int8_t FirstMonday[daynumber::LastYear + 1]{};
    bool HasWeek53[daynumber::LastYear + 1]{};

    constexpr TWeekYears()
    {
        for (std::int32_t year = daynumber::FirstYear; year <= daynumber::LastYear; ++year) {
            const std::int32_t newYear = weekdate::NewYearWeekdayOf(year);
            FirstMonday[year] = static_cast<std::int8_t>(weekdate::FirstMondayOf(newYear));
            HasWeek53[year] = weekdate::WeeksOf(newYear, daynumber::IsLeapYear(year)) == 53;
        }
    }
};

inline constexpr TWeekYears WeekYears;

// The ten bytes of YYYY-Www-D at p as the calendar date YYYY?MM?DD with the
// separators given, written to out, where the day lies in the week-year's
// own calendar year, whose four bytes are copied as they were: the size
// written, or 0 for anything else, the days of a week that crosses the
// year's ends among them, which the general path converts. Week 1's
// Monday from the table, the month and day from the table of days: a CSV's
// week column took 150 instructions a line against 249 by the week rule
// itself (callgrind), and 1.96x [1.78, 2.51] cat's CPU time against 3.70x
// [2.85, 3.92] (five runs). Its plain twin is ReadExtendedWeekDateAt with
// the rule, which the sweeps hold it to.
[[gnu::always_inline]] inline std::size_t ConvertWeekDateAtOnce(const char* p,
                                                                const resulttext::TMonthDaySeparators separators,
                                                                char* out) noexcept
{
    using fixeddigits::ByteOf;
    const fixeddigits::TEightDigits digits = ReadWeekWord(p);
    const unsigned weekday = static_cast<unsigned char>(p[9]) - unsigned{'0'};
    if (!digits.AllDigits || p[8] != '-' || weekday - 1 > 6) return 0;
    const std::uint64_t pairs = fixeddigits::DigitPairs(digits.Values);
    const std::uint32_t centuries = ByteOf(pairs, 0);
    const std::uint32_t yearOfCentury = ByteOf(pairs, 2);
    const std::uint32_t week = ByteOf(pairs, 6);
    const auto year = static_cast<std::int32_t>(centuries * 100 + yearOfCentury);
    if (year < daynumber::FirstYear || week - 1 > 51u + WeekYears.HasWeek53[year]) return 0;
    const std::int32_t dayOfYear = WeekYears.FirstMonday[year] + static_cast<std::int32_t>((week - 1) * 7 + weekday - 1);
    // The table has no text for day 0 and below, nor past the year's end.
    if (dayOfYear < 1 || dayOfYear > 366) return 0;
    const std::uint64_t monthDay =
        resulttext::MonthDayTextOf(commonforms::LeapYearIndexOf(centuries, yearOfCentury), dayOfYear);
    if (monthDay == 0) return 0;
    std::memcpy(out, p, 4);
    resulttext::PutMonthDayText(out + 4, monthDay, separators);
    return 10;
}

// A day of a year as its calendar date, or with toOrdinal its ordinal date
// with the year (a week date's, whose year may not be its week-year's), in
// the style's separator: the size written.
inline std::size_t PutYearDay(char* out, const weekdate::TYearDay& day, bool toOrdinal, char separator) noexcept
{
    char* const end =
        toOrdinal ? resulttext::PutOrdinalDate(out, day.Year, day.DayOfYear, separator)
                  : resulttext::PutDateOfYearDay(out, day.Year, daynumber::LeapYearIndex(day.Year), day.DayOfYear, separator);
    return static_cast<std::size_t>(end - out);
}

}  // namespace weekforms
