// ISO 8601 week dates as entries, YYYY-Www-D and YYYYWwwD, and a week alone,
// YYYY-Www and YYYYWww, which names its Monday as Python's
// date.fromisoformat reads it; and the week date that --to week writes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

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

}  // namespace weekforms
