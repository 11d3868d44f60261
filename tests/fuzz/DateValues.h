// The days that dates name and the texts that name them, read and written
// apart from vtdate's own readers, with <chrono>: what the filter targets
// hold vtdate's values to. Only the forms whose day the text alone tells
// are read: four-digit years, the window's YYYYDDD of a year from 0100 on,
// week dates, counts of days and JD Edwards dates. Two-digit years take
// the clock's century: their day is the general path's, and only its week
// date under --to week is reckoned here.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <regex>
#include <string>
#include <string_view>

#include "../cli/TestValues.h"
#include "cli/forms/EntryForms.h"
#include "date/DayCounts.h"

namespace datevalues {

using std::chrono::days;
using std::chrono::sys_days;

inline bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

inline bool IsDateMark(char c)
{
    return c == '-' || c == '/';
}

// The number that text[at, at + digits) writes; none where a byte there is
// no digit or the text ends.
inline std::optional<int> NumberAt(std::string_view text, std::size_t at, std::size_t digits)
{
    if (at + digits > text.size()) return std::nullopt;
    int value = 0;
    for (std::size_t i = at; i < at + digits; ++i) {
        if (!IsDigit(text[i])) return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

inline sys_days JanuaryFirst(int year)
{
    return sys_days{std::chrono::year{year} / std::chrono::January / 1};
}

// 0001-01-01 and 9999-12-31: the calendar's days.
inline const sys_days FirstDay = JanuaryFirst(1);
inline const sys_days LastDay = JanuaryFirst(10000) - days{1};

inline int YearOf(sys_days day)
{
    return static_cast<int>(std::chrono::year_month_day{day}.year());
}

inline int DayOfYearOf(sys_days day)
{
    return static_cast<int>((day - JanuaryFirst(YearOf(day))).count()) + 1;
}

// 0001-01-01 is day 1, as the date core counts.
inline std::int32_t DayNumberOf(sys_days day)
{
    return static_cast<std::int32_t>((day - FirstDay).count()) + 1;
}

inline sys_days DayOfNumber(std::int64_t dayNumber)
{
    return FirstDay + days{dayNumber - 1};
}

// A day of a year of the calendar, within the year.
inline std::optional<sys_days> OrdinalDay(int year, int dayOfYear)
{
    if (year < 1 || year > 9999 || dayOfYear < 1) return std::nullopt;
    const sys_days day = JanuaryFirst(year) + days{dayOfYear - 1};
    if (YearOf(day) != year) return std::nullopt;
    return day;
}

inline std::optional<sys_days> CalendarDay(int year, int month, int dayOfMonth)
{
    if (year < 1 || year > 9999) return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                           std::chrono::day{static_cast<unsigned>(dayOfMonth)}};
    if (!date.ok()) return std::nullopt;
    return sys_days{date};
}

struct TWeekDate {
    int Year = 0;
    int Week = 0;
    int Weekday = 0;  // 1 Monday .. 7 Sunday
};

// The week-year of a day is the year of its week's Thursday, and its week
// counts from that year's first Thursday.
inline TWeekDate WeekDateOf(sys_days day)
{
    const int weekday = static_cast<int>(std::chrono::weekday{day}.iso_encoding());
    const sys_days thursday = day + days{4 - weekday};
    const int weekYear = YearOf(thursday);
    return {weekYear, static_cast<int>((thursday - JanuaryFirst(weekYear)).count() / 7) + 1, weekday};
}

// The day of a week date; none where it names no day of the calendar: a
// week past the year's last, weekday 0 or 8, 9999-W52-6 and after.
inline std::optional<sys_days> WeekDay(int year, int week, int weekday)
{
    if (year < 1 || year > 9999 || week < 1 || week > 53 || weekday < 1 || weekday > 7) return std::nullopt;
    const sys_days fourth{std::chrono::year{year} / std::chrono::January / 4};
    const sys_days firstMonday = fourth - days{std::chrono::weekday{fourth}.iso_encoding() - 1};
    const sys_days day = firstMonday + days{(week - 1) * 7 + weekday - 1};
    if (WeekDateOf(day).Year != year || day < FirstDay || day > LastDay) return std::nullopt;
    return day;
}

// YYYY-Www-D, as vtdate writes every week date.
inline std::string WeekText(sys_days day)
{
    const TWeekDate week = WeekDateOf(day);
    return Digits(week.Year, 4) + "-W" + Digits(week.Week, 2) + '-' + static_cast<char>('0' + week.Weekday);
}

// YYYY?MM?DD; a year past 9999 with all its digits.
inline std::string CalendarTextOf(sys_days day, char separator)
{
    const std::chrono::year_month_day date{day};
    return CalendarText(static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
                        static_cast<int>(static_cast<unsigned>(date.day())), separator);
}

// YYYY?DDD.
inline std::string OrdinalTextOf(sys_days day, char separator)
{
    return Digits(YearOf(day), 4) + separator + Digits(DayOfYearOf(day), 3);
}

// A date-time's 'T' and time: hh:mm, or hh:mm:ss with an optional fraction,
// then Z, an offset or nothing.
inline const std::regex& TimeOfDay()
{
    static const std::regex time(
        "T([01][0-9]|2[0-3]):[0-5][0-9](:([0-5][0-9]|60)([.,][0-9]{1,9})?)?(Z|[-+]([01][0-9]|2[0-3]):[0-5][0-9])?");
    return time;
}

inline bool IsTimeOfDay(std::string_view text)
{
    return std::regex_match(text.begin(), text.end(), TimeOfDay());
}

// The length of the longest time at the start of text; 0 when none.
inline std::size_t TimeLengthAt(std::string_view text)
{
    std::match_results<std::string_view::const_iterator> match;
    if (!std::regex_search(text.begin(), text.end(), match, TimeOfDay(), std::regex_constants::match_continuous)) {
        return 0;
    }
    return static_cast<std::size_t>(match.length(0));
}

// --- Entries.

enum class TKind { Ordinal, Calendar, Week };

// An entry's date as its form alone tells it: its kind, its day (none when
// the form names no day and is refused), and a date-time's 'T' and time.
struct TEntryDate {
    TKind Kind = TKind::Ordinal;
    std::optional<sys_days> Day;
    std::string_view Time;
};

// 'W' after the year, or after its '-': a week date or nothing.
inline bool HasWeekMark(std::string_view entry)
{
    return entry.size() > 5 && (entry[4] == 'W' || (entry[4] == '-' && entry[5] == 'W'));
}

// YYYY-Www-D (a time may follow), YYYYWwwD, YYYY-Www, YYYYWww; any other
// text with a week mark names no day. withTime: whether a time may follow.
inline TEntryDate ReadWeekEntry(std::string_view entry, bool withTime)
{
    TEntryDate date{TKind::Week, std::nullopt, {}};
    const std::optional<int> year = NumberAt(entry, 0, 4);
    const bool extended = entry[4] == '-';
    const std::size_t weekPlace = extended ? 6 : 5;
    const std::optional<int> week = NumberAt(entry, weekPlace, 2);
    const std::size_t weekEnd = weekPlace + 2;
    std::optional<int> weekday = 1;  // a week alone: its Monday
    if (entry.size() != weekEnd) {
        const std::size_t weekdayPlace = extended ? weekEnd + 1 : weekEnd;
        if (extended && entry.size() > weekEnd && entry[weekEnd] != '-') return date;
        weekday = NumberAt(entry, weekdayPlace, 1);
        const std::string_view rest = entry.size() > weekdayPlace + 1 ? entry.substr(weekdayPlace + 1) : "";
        if (!rest.empty() && !(extended && withTime && IsTimeOfDay(rest))) return date;
        date.Time = rest;
    }
    if (!year || !week || !weekday) return date;
    date.Day = WeekDay(*year, *week, *weekday);
    return date;
}

// Four digits, a mark, and digits at the places given (the second mark the
// same as the first).
inline bool HasShape(std::string_view text, std::size_t length, bool calendar)
{
    if (text.size() < length || !IsDateMark(text[4])) return false;
    for (std::size_t i = 0; i < length; ++i) {
        if (i == 4) continue;
        if (calendar && i == 7) {
            if (text[7] != text[4]) return false;
            continue;
        }
        if (!IsDigit(text[i])) return false;
    }
    return true;
}

inline std::optional<sys_days> OrdinalDayOfText(std::string_view date)
{
    return OrdinalDay(*NumberAt(date, 0, 4), *NumberAt(date, 5, 3));
}

inline std::optional<sys_days> CalendarDayOfText(std::string_view date)
{
    return CalendarDay(*NumberAt(date, 0, 4), *NumberAt(date, 5, 2), *NumberAt(date, 8, 2));
}

// The date of an entry of the window's forms and ISO 8601's, by the rules
// that the documentation gives them; none for the forms left out (two-digit
// years, YYYYDDD of the years 0000-0099) and for text of no form.
inline std::optional<TEntryDate> ReadEntryDate(std::string_view entry, bool strict)
{
    if (HasWeekMark(entry)) return ReadWeekEntry(entry, true);
    const bool dateTimeMark = entry.size() > 4 && entry[4] == '-';
    if (entry.size() > 8 && entry[8] == 'T') {  // YYYY-DDDThh:mm...
        TEntryDate date{TKind::Ordinal, std::nullopt, entry.substr(8)};
        if (dateTimeMark && HasShape(entry, 8, false) && IsTimeOfDay(date.Time)) date.Day = OrdinalDayOfText(entry);
        return date;
    }
    if (entry.size() > 10 && entry[10] == 'T') {  // YYYY-MM-DDThh:mm...
        TEntryDate date{TKind::Calendar, std::nullopt, entry.substr(10)};
        if (dateTimeMark && HasShape(entry, 10, true) && IsTimeOfDay(date.Time)) date.Day = CalendarDayOfText(entry);
        return date;
    }
    if (entry.size() == 8 && HasShape(entry, 8, false)) return TEntryDate{TKind::Ordinal, OrdinalDayOfText(entry), {}};
    if (entry.size() == 10 && HasShape(entry, 10, true)) {
        return TEntryDate{TKind::Calendar, CalendarDayOfText(entry), {}};
    }
    if (entry.size() == 8 && NumberAt(entry, 0, 8)) {  // YYYYMMDD: the year as written
        return TEntryDate{TKind::Calendar, CalendarDay(*NumberAt(entry, 0, 4), *NumberAt(entry, 4, 2), *NumberAt(entry, 6, 2)), {}};
    }
    if (entry.size() == 7 && NumberAt(entry, 0, 7) && *NumberAt(entry, 0, 4) >= 100) {
        // YYYYDDD: day 000 and the days past the year roll over, but with
        // --strict.
        const int year = *NumberAt(entry, 0, 4);
        const int dayOfYear = *NumberAt(entry, 4, 3);
        if (strict) return TEntryDate{TKind::Ordinal, OrdinalDay(year, dayOfYear), {}};
        return TEntryDate{TKind::Ordinal, JanuaryFirst(year) + days{dayOfYear - 1}, {}};
    }
    return std::nullopt;
}

// What the rules make of an entry: its result, kept as it was, or refused.
struct TExpectedAnswer {
    enum class TAnswer { Converted, Kept, Refused };
    TAnswer Answer = TAnswer::Refused;
    std::string Result;

    static TExpectedAnswer Converted(std::string result) { return {TAnswer::Converted, std::move(result)}; }
    static TExpectedAnswer Kept() { return {TAnswer::Kept, {}}; }
    static TExpectedAnswer Refused() { return {TAnswer::Refused, {}}; }
};

// A day as --count and --to write it: the calendar date, the ordinal date
// with its year, or the week date.
inline std::string DayText(sys_days day, const TEntryRules& rules)
{
    const char separator = rules.Iso ? '-' : '/';
    switch (rules.Target) {
    case TConversionTarget::Week: return WeekText(day);
    case TConversionTarget::Ordinal: return OrdinalTextOf(day, separator);
    default: return CalendarTextOf(day, separator);
    }
}

// --count: a date with a four-digit year or a week date, no time, gives
// its count; digits with an optional '-' the day they count.
inline TExpectedAnswer ExpectedCountAnswer(std::string_view entry, const TEntryRules& rules)
{
    const daycount::TDayCountKind& kind = *rules.Count;
    if (entry.size() > 4 && IsDigit(entry[0]) && (IsDateMark(entry[4]) || entry[4] == 'W')) {
        std::optional<sys_days> day;
        if (HasWeekMark(entry)) {
            day = ReadWeekEntry(entry, false).Day;
        } else if (entry.size() == 8 && HasShape(entry, 8, false)) {
            day = OrdinalDayOfText(entry);
        } else if (entry.size() == 10 && HasShape(entry, 10, true)) {
            day = CalendarDayOfText(entry);
        }
        if (!day) return TExpectedAnswer::Refused();
        const std::optional<std::int64_t> count = daycount::CountOfDayNumber(kind, DayNumberOf(*day));
        if (!count) return TExpectedAnswer::Refused();
        return TExpectedAnswer::Converted(std::to_string(*count));
    }
    std::string_view digits = entry.substr(entry.starts_with('-') ? 1 : 0);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) {
        return TExpectedAnswer::Refused();
    }
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size() - 1));
    if (digits.size() > 15) return TExpectedAnswer::Refused();
    const std::int64_t magnitude = std::stoll(std::string(digits));
    const daycount::TCountedDay counted =
        daycount::DayNumberOfCount(kind, entry.starts_with('-') ? -magnitude : magnitude);
    if (counted.Refusal != daycount::TCountRefusal::None) return TExpectedAnswer::Refused();
    return TExpectedAnswer::Converted(DayText(DayOfNumber(counted.DayNumber), rules));
}

// --jde: CYYDDD of one to six digits (0 the blank date) to its calendar
// date, a calendar date of 1900-2899 to its CYYDDD.
inline TExpectedAnswer ExpectedJdeAnswer(std::string_view entry, const TEntryRules& rules)
{
    const bool eightDigits = entry.size() == 8 && NumberAt(entry, 0, 8);
    if (eightDigits || (entry.size() == 10 && HasShape(entry, 10, true))) {
        const std::size_t month = eightDigits ? 4 : 5;
        const std::optional<sys_days> day =
            CalendarDay(*NumberAt(entry, 0, 4), *NumberAt(entry, month, 2), *NumberAt(entry, month + (eightDigits ? 2 : 3), 2));
        if (!day) return TExpectedAnswer::Refused();
        if (rules.Target == TConversionTarget::Calendar) return TExpectedAnswer::Kept();
        const int year = YearOf(*day);
        if (year < 1900 || year > 2899) return TExpectedAnswer::Refused();
        return TExpectedAnswer::Converted(std::to_string((year - 1900) * 1000 + DayOfYearOf(*day)));
    }
    if (entry.empty() || entry.size() > 6 || !NumberAt(entry, 0, entry.size())) return TExpectedAnswer::Refused();
    const int value = *NumberAt(entry, 0, entry.size());
    if (rules.Target == TConversionTarget::Ordinal) {
        // Already CYYDDD: kept once it names a day, the blank date too.
        if (value == 0 || OrdinalDay(1900 + value / 1000, value % 1000)) return TExpectedAnswer::Kept();
        return TExpectedAnswer::Refused();
    }
    if (value == 0) return TExpectedAnswer::Converted("");
    const std::optional<sys_days> day = OrdinalDay(1900 + value / 1000, value % 1000);
    if (!day) return TExpectedAnswer::Refused();
    return TExpectedAnswer::Converted(CalendarTextOf(*day, rules.Iso ? '-' : '/'));
}

// --to week, for the forms whose day takes the window's rules (two-digit
// years, YYYYDDD of the years 0000-0099): the week date of the day that
// --iso gives for it with no target, a date-time's time after it; refused
// where that is.
inline std::optional<TExpectedAnswer> ExpectedWeekOfWindowForms(std::string_view entry, const TEntryRules& rules)
{
    TEntryRules iso = rules;
    iso.Target = TConversionTarget::Both;
    iso.Iso = true;
    char out[ResultCapacity];
    const TEntryResult other = ConvertEntryInGeneral(entry, iso, out);
    if (other.Outcome == TEntryOutcome::Kept) return std::nullopt;
    if (other.Outcome != TEntryOutcome::Converted) return TExpectedAnswer::Refused();
    // YYYY-MM-DD or YYYY-DDD, each maybe with a time.
    const std::string_view text(out, other.Size);
    const bool calendar = HasShape(text, 10, true);
    const std::size_t dateLength = calendar ? 10 : 8;
    if (!calendar && !HasShape(text, 8, false)) return std::nullopt;
    const std::optional<sys_days> day = calendar ? CalendarDayOfText(text) : OrdinalDayOfText(text);
    if (!day) return std::nullopt;
    return TExpectedAnswer::Converted(WeekText(*day) + std::string(text.substr(dateLength)));
}

// What the rules make of an entry (trimmed, at most 64 bytes), read apart
// from vtdate; none for the forms not read here.
inline std::optional<TExpectedAnswer> ExpectedAnswerOf(std::string_view entry, const TEntryRules& rules)
{
    if (rules.Count != nullptr) return ExpectedCountAnswer(entry, rules);
    if (rules.Jde) return ExpectedJdeAnswer(entry, rules);
    const std::optional<TEntryDate> date = ReadEntryDate(entry, rules.Strict);
    if (!date) {
        if (rules.Target == TConversionTarget::Week) return ExpectedWeekOfWindowForms(entry, rules);
        return std::nullopt;
    }
    if (!date->Day) return TExpectedAnswer::Refused();
    const sys_days day = *date->Day;
    const TConversionTarget target = rules.Target;
    const bool kept = (date->Kind == TKind::Ordinal && target == TConversionTarget::Ordinal) ||
                      (date->Kind == TKind::Calendar && target == TConversionTarget::Calendar) ||
                      (date->Kind == TKind::Week && target == TConversionTarget::Week);
    if (kept) return TExpectedAnswer::Kept();
    if (day > LastDay) {
        // Only YYYYDDD rolls over past 9999: the window writes 10000/01/01,
        // ISO 8601 has no such year without a sign.
        if (rules.Iso || target == TConversionTarget::Week) return TExpectedAnswer::Refused();
        return TExpectedAnswer::Converted(CalendarTextOf(day, '/'));
    }
    if (target == TConversionTarget::Week) return TExpectedAnswer::Converted(WeekText(day) + std::string(date->Time));
    // A date-time's date is written in ISO 8601's form whatever the style.
    const bool dateTime = !date->Time.empty();
    const char separator = rules.Iso || dateTime ? '-' : '/';
    std::string result;
    switch (date->Kind) {
    case TKind::Ordinal: result = CalendarTextOf(day, separator); break;
    case TKind::Calendar:
        result = rules.Iso || dateTime ? OrdinalTextOf(day, '-') : std::to_string(DayOfYearOf(day));
        break;
    case TKind::Week:
        result = target == TConversionTarget::Ordinal ? OrdinalTextOf(day, separator) : CalendarTextOf(day, separator);
        break;
    }
    return TExpectedAnswer::Converted(result + std::string(date->Time));
}

inline const char* AnswerName(TExpectedAnswer::TAnswer answer)
{
    switch (answer) {
    case TExpectedAnswer::TAnswer::Converted: return "converted";
    case TExpectedAnswer::TAnswer::Kept: return "kept";
    case TExpectedAnswer::TAnswer::Refused: break;
    }
    return "refused";
}

// Whether vtdate's answer for an entry (its outcome, and its result when
// converted) is the one read apart; true for the forms not read here. why:
// what differs, when it does not hold.
inline bool AnswerHolds(std::string_view entry, const TEntryRules& rules, TEntryOutcome outcome, std::string_view result,
                        std::string& why)
{
    const std::optional<TExpectedAnswer> expected = ExpectedAnswerOf(entry, rules);
    if (!expected) return true;
    const bool refused = outcome != TEntryOutcome::Converted && outcome != TEntryOutcome::Kept;
    bool holds = false;
    switch (expected->Answer) {
    case TExpectedAnswer::TAnswer::Converted:
        holds = outcome == TEntryOutcome::Converted && result == expected->Result;
        break;
    case TExpectedAnswer::TAnswer::Kept: holds = outcome == TEntryOutcome::Kept; break;
    case TExpectedAnswer::TAnswer::Refused: holds = refused; break;
    }
    if (!holds) {
        const TExpectedAnswer::TAnswer given = outcome == TEntryOutcome::Converted ? TExpectedAnswer::TAnswer::Converted
                                               : outcome == TEntryOutcome::Kept    ? TExpectedAnswer::TAnswer::Kept
                                                                                   : TExpectedAnswer::TAnswer::Refused;
        why = "'" + std::string(entry) + "': read apart " + AnswerName(expected->Answer) + " '" + expected->Result +
              "', vtdate " + AnswerName(given) + " '" + (refused ? std::string() : std::string(result)) + "'";
    }
    return holds;
}

// --- Dates in text.

// The date that stands at text[i] and the target converts, as text mode
// writes it, with its length in the text; false where none stands there.
// A date stands alone: no letter or digit touches it, and no '-' or '/'
// joins a number to it. To calendar dates (and with no target) text holds
// YYYY?DDD and YYYY-Www-D, to ordinal dates YYYY?MM?DD and YYYY-Www-D, to
// week dates YYYY?MM?DD and YYYY?DDD; the '-' forms may take a time.
inline bool TextDateAt(std::string_view text, std::size_t i, TConversionTarget target, bool iso, std::string& converted,
                       std::size_t& length)
{
    const auto at = [&](std::size_t k) { return k < text.size() ? text[k] : '\0'; };
    const auto isWordByte = [](char c) {
        return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    };
    const char before = i > 0 ? text[i - 1] : '\n';
    const char beforeThat = i > 1 ? text[i - 2] : '\n';
    if (isWordByte(before) || (IsDateMark(before) && IsDigit(beforeThat))) return false;
    const std::string_view rest = text.substr(i);
    if (rest.size() < 8 || !NumberAt(rest, 0, 4) || !IsDateMark(rest[4])) return false;
    const char mark = rest[4];

    std::size_t dateLength = 0;
    std::optional<sys_days> day;
    if (mark == '-' && rest[5] == 'W') {
        const bool week = target != TConversionTarget::Week && rest.size() >= 10 && NumberAt(rest, 6, 2) &&
                          rest[8] == '-' && NumberAt(rest, 9, 1);
        if (!week) return false;
        dateLength = 10;
        day = WeekDay(*NumberAt(rest, 0, 4), *NumberAt(rest, 6, 2), *NumberAt(rest, 9, 1));
    } else if (target != TConversionTarget::Both && target != TConversionTarget::Calendar && HasShape(rest, 10, true)) {
        dateLength = 10;
        day = CalendarDayOfText(rest);
    } else if (target != TConversionTarget::Ordinal && HasShape(rest, 8, false)) {
        dateLength = 8;
        day = OrdinalDayOfText(rest);
    } else {
        return false;
    }
    std::size_t end = i + dateLength;
    if (mark == '-' && at(end) == 'T') end += TimeLengthAt(text.substr(end));
    const char after = at(end);
    if (isWordByte(after) || (IsDateMark(after) && IsDigit(at(end + 1)))) return false;
    if (!day) return false;

    const char written = iso ? '-' : mark;
    switch (target) {
    case TConversionTarget::Week: converted = WeekText(*day); break;
    case TConversionTarget::Ordinal: converted = OrdinalTextOf(*day, written); break;
    default: converted = CalendarTextOf(*day, written); break;
    }
    converted += text.substr(i + dateLength, end - i - dateLength);
    length = end - i;
    return true;
}

// The whole text with every date that stands in it converted.
inline std::string TextWithDatesConverted(std::string_view text, TConversionTarget target, bool iso)
{
    std::string result;
    std::string converted;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 0;
        if (TextDateAt(text, i, target, iso, converted, length)) {
            result += converted;
            i += length;
        } else {
            result += text[i++];
        }
    }
    return result;
}

// The general path's answer for an entry (trimmed, at most 64 bytes).
struct TGeneralAnswer {
    TEntryOutcome Outcome;
    std::string Result;  // when converted
    std::size_t Written = 0;  // the bytes written, a refusal's text too
};

inline bool IsRefusal(TEntryOutcome outcome)
{
    return outcome != TEntryOutcome::Converted && outcome != TEntryOutcome::Kept;
}

// The general path's answer, and in why what differs where its value is
// not the day that the entry names, read apart: out holds the result.
inline TGeneralAnswer CheckedGeneralAnswer(std::string_view entry, const TEntryRules& rules, char* out, std::string& why)
{
    const TEntryResult result = ConvertEntryInGeneral(entry, rules, out);
    const std::string_view text = result.Outcome == TEntryOutcome::Converted ? std::string_view(out, result.Size) : "";
    if (!AnswerHolds(entry, rules, result.Outcome, text, why) && why.empty()) why = "a value differs";
    return {result.Outcome, std::string(text), result.Size};
}

}  // namespace datevalues
