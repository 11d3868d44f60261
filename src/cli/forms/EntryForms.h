// The forms of an entry that vtdate converts, told apart by length and the
// place of their separators, and converted by arithmetic on their digits:
// the window's rules (date/OrdinalConversion.cpp) without its date texts and
// general readers, the result written straight into the caller's room. A
// test holds the two paths equal over every entry the window takes.
//
// Besides the window's bare digits, vtdate reads the forms it writes itself
// and that logs and reports hold: the same digits with '/' or '-' between
// the fields (YYYY-DDD, YYYY-MM-DD, YY/DDD, YY/MM/DD), and with --jde the
// JD Edwards date CYYDDD.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#include "cli/forms/FixedDigits.h"
#include "cli/forms/CommonForms.h"
#include "cli/forms/TimeOfDay.h"
#include "cli/forms/WeekForms.h"
#include "cli/results/EntryResult.h"
#include "date/DayCounts.h"

// The kinds of date an entry holds, and which of them --to converts.
enum class TDateKind {
    Ordinal,   // a year and a day of the year; with --jde, CYYDDD
    Calendar,  // a year, a month and a day
    Week,      // an ISO 8601 week date: a week-year, a week and a weekday
};

enum class TConversionTarget {
    Both,      // every entry converts to the other kind; week dates to calendar dates
    Calendar,  // --to calendar: ordinal and week dates convert
    Ordinal,   // --to ordinal: calendar and week dates convert
    Week,      // --to week: calendar and ordinal dates convert
};

struct TEntryRules {
    bool TwoDigitYearIsY2K = true;
    bool Strict = false;
    bool Iso = false;
    // Entries are JD Edwards dates: CYYDDD to the calendar date, and a
    // calendar date to its CYYDDD.
    bool Jde = false;
    TConversionTarget Target = TConversionTarget::Both;
    // --count: entries are counts of days of this kind, and dates give theirs.
    const daycount::TDayCountKind* Count = nullptr;
    // The hundreds of the current year (1900 for 1999), which one- and
    // two-digit years take; none when today's date could not be read.
    std::optional<std::int32_t> Century;
};

// An entry of the kind that --to leaves stands as it was, once it is known
// to be a date of its kind: a conversion of it that worked (or that only
// ISO 8601's years refuse) gives Kept.
[[gnu::always_inline]] inline TEntryResult Directed(TEntryResult result, TDateKind kind, const TEntryRules& rules) noexcept
{
    const bool kept = (kind == TDateKind::Ordinal && rules.Target == TConversionTarget::Ordinal) ||
                      (kind == TDateKind::Calendar && rules.Target == TConversionTarget::Calendar) ||
                      (kind == TDateKind::Week && rules.Target == TConversionTarget::Week);
    if (kept && (result.Outcome == TEntryOutcome::Converted || result.Outcome == TEntryOutcome::PastIsoYears)) {
        return {TEntryOutcome::Kept, 0};
    }
    return result;
}

// An entry converted by the rules of its form, every form read by its own
// reader, with no route taken for the common ones: ConvertEntry's plain
// twin, which the tests hold it to. entry: any bytes. out: room for
// ResultCapacity bytes.
TEntryResult ConvertEntryInGeneral(std::string_view entry, const TEntryRules& rules, char* out) noexcept;

static_assert(1 + timeofday::LongestTime <= resulttext::LongestShortText, "a date-time's 'T' and time are a short text");

// Whether the rules convert YYYY-DDD straight to its calendar date, as the
// common route does: not when entries are counts or JD Edwards dates, nor
// under --to ordinal or --to week.
constexpr bool ConvertsOrdinalDatesAtOnce(const TEntryRules& rules) noexcept
{
    return rules.Count == nullptr && !rules.Jde &&
           (rules.Target == TConversionTarget::Both || rules.Target == TConversionTarget::Calendar);
}

// Whether the rules convert YYYYMMDD straight to its day of the year, as
// the common route does: not when entries are counts or JD Edwards dates,
// nor under --to calendar or --to week.
constexpr bool ConvertsCalendarDatesAtOnce(const TEntryRules& rules) noexcept
{
    return rules.Count == nullptr && !rules.Jde &&
           (rules.Target == TConversionTarget::Both || rules.Target == TConversionTarget::Ordinal);
}

// The separator between the fields of the dates that the rules write: ISO
// 8601's '-' with --iso, else the window's '/'. (A date-time's date keeps
// ISO 8601's '-' whatever the style, as its entry had it.)
constexpr char DateSeparatorOf(const TEntryRules& rules) noexcept
{
    return rules.Iso ? '-' : '/';
}

// Which of a run's results may hold a byte other than a digit, where the
// entry held none: a field delimiter that a result may hold would part the
// line anew.
enum class TResultsHolding {
    Nothing,           // no result holds it
    Dates,             // the dates written: calendar dates, or with --count an ordinal date too
    IsoOrdinalDates,   // --iso: the YYYY-DDD of a calendar date
    NegativeCounts,    // --count: the '-' of a count below 0
    WeekDates,         // --to week: the '-' and 'W' of YYYY-Www-D
    WeekOrdinalDates,  // --to ordinal: the YYYY/DDD of a week date, which the field refuses
};

constexpr TResultsHolding ResultsHolding(char c, const TEntryRules& rules) noexcept
{
    if (rules.Count != nullptr && c == '-' && daycount::FirstCountOf(*rules.Count) < 0) {
        return TResultsHolding::NegativeCounts;
    }
    const bool toWeek = rules.Target == TConversionTarget::Week;
    if (toWeek && (c == '-' || c == 'W')) return TResultsHolding::WeekDates;
    // Counts give dates whatever the target; other entries only where the
    // target lets ordinal or week dates (JD Edwards' CYYDDD among them)
    // convert to calendar dates.
    const bool writesDates =
        !toWeek && (rules.Count != nullptr || rules.Target != TConversionTarget::Ordinal);
    if (writesDates && c == DateSeparatorOf(rules)) return TResultsHolding::Dates;
    const bool writesIsoOrdinals =
        rules.Count == nullptr && !rules.Jde && rules.Iso && rules.Target != TConversionTarget::Calendar;
    if (writesIsoOrdinals && c == '-') return TResultsHolding::IsoOrdinalDates;
    const bool writesWeekOrdinals = rules.Count == nullptr && !rules.Jde && rules.Target == TConversionTarget::Ordinal;
    if (writesWeekOrdinals && c == DateSeparatorOf(rules)) return TResultsHolding::WeekOrdinalDates;
    return TResultsHolding::Nothing;
}

// What the common route may take under a run's rules, asked once: the
// separator of the calendar dates it writes for YYYY-DDD and YYYYDDD (none
// when the general path converts them), and whether YYYYMMDD takes it, with
// --iso. A loop over many entries keeps it at hand, where the rules
// themselves would be read again for every entry (5 to 7 instructions a
// line, callgrind).
// With --count, the counts that take it: those that need no rule beyond
// their kind's offset.
struct TCommonRoute {
    static constexpr char NoOrdinalDates = 0;
    char OrdinalSeparator = NoOrdinalDates;
    resulttext::TMonthDaySeparators OrdinalSeparators;  // of OrdinalSeparator, made once
    bool CalendarDates = false;
    bool Iso = false;
    bool Counts = false;
    commonforms::TCountRoute CountRoute;
    char CountSeparator = '/';
    // YYYY-Www-D to its calendar date, or its ordinal date with the year.
    bool WeekDates = false;
    bool WeekDatesToCalendar = false;
    bool WeekDatesToOrdinal = false;
    char WeekDateSeparator = '/';
    resulttext::TMonthDaySeparators WeekDateSeparators;  // of WeekDateSeparator, made once
    // --to week: the dates with a separator and a four-digit year.
    bool ToWeek = false;
};

// The counts of a kind that take the route: its first count, or from
// Excel's the first after its phantom 1900-02-29, to its last.
constexpr commonforms::TCountRoute CountRouteOf(const daycount::TDayCountKind& kind, bool toOrdinal) noexcept
{
    const std::int64_t afterPhantom = kind.PhantomDayAfter + kind.Offset + 1;
    const std::int64_t first = kind.PhantomDayAfter != 0 ? afterPhantom : daycount::FirstCountOf(kind);
    return {kind.Offset, first, daycount::LastCountOf(kind), toOrdinal};
}

constexpr TCommonRoute CommonRouteOf(const TEntryRules& rules) noexcept
{
    TCommonRoute route;
    route.OrdinalSeparator = ConvertsOrdinalDatesAtOnce(rules) ? DateSeparatorOf(rules) : TCommonRoute::NoOrdinalDates;
    route.OrdinalSeparators = resulttext::MonthDaySeparatorsOf(route.OrdinalSeparator);
    route.CalendarDates = ConvertsCalendarDatesAtOnce(rules);
    route.Iso = rules.Iso;
    const bool dates = rules.Count == nullptr && !rules.Jde;
    route.WeekDates = dates && rules.Target != TConversionTarget::Week;
    route.WeekDatesToOrdinal = rules.Target == TConversionTarget::Ordinal;
    route.WeekDatesToCalendar = route.WeekDates && !route.WeekDatesToOrdinal;
    route.WeekDateSeparator = DateSeparatorOf(rules);
    route.WeekDateSeparators = resulttext::MonthDaySeparatorsOf(route.WeekDateSeparator);
    route.ToWeek = dates && rules.Target == TConversionTarget::Week;
    if (rules.Count != nullptr) {
        route.Counts = true;
        // Week dates are written by the general count forms alone.
        if (rules.Target != TConversionTarget::Week) {
            route.CountRoute = CountRouteOf(*rules.Count, rules.Target == TConversionTarget::Ordinal);
        }
        route.CountSeparator = DateSeparatorOf(rules);
    }
    return route;
}

// The pieces that copy the 'T' and time of a date-time whose time
// IsZonedTimeAtOnce takes, whatever its size: the first bytes, and the last
// ones, which the date before them makes readable.
inline constexpr std::size_t ZonedTimeFirstPiece = 8;
inline constexpr std::size_t ZonedTimeLastPiece = 16;
static_assert(commonforms::OrdinalDateLength + 1 + timeofday::ShortestZonedAtOnce >= ZonedTimeLastPiece,
              "the last piece lies inside the entry");
static_assert(1 + timeofday::ShortestZonedAtOnce >= ZonedTimeFirstPiece, "the first piece lies inside the entry");
static_assert(1 + timeofday::LongestZonedAtOnce <= ZonedTimeFirstPiece + ZonedTimeLastPiece,
              "the two pieces meet");

// YYYY-DDDThh:mm:ss[.f]Z in [date, end), its time checked, as its calendar
// date-time: the result's size, or 0 when the date is not one.
[[gnu::always_inline]] inline std::size_t ConvertZonedDateTime(const char* date, const char* end, char* out) noexcept
{
    using namespace commonforms;
    char* const resultEnd = out + (end - date) + (CalendarDateLength - OrdinalDateLength);
    // The last piece may reach back into the date's room: it goes first, and
    // the date over it. The room is the caller's until a result is taken.
    std::memcpy(resultEnd - ZonedTimeLastPiece, end - ZonedTimeLastPiece, ZonedTimeLastPiece);
    if (ConvertOrdinalDate(date, '-', out) == 0) return 0;
    // The date's last copy reaches past its end: the first piece goes after it.
    std::memcpy(out + CalendarDateLength, date + OrdinalDateLength, ZonedTimeFirstPiece);
    return static_cast<std::size_t>(resultEnd - out);
}

// YYYY-DDDT and a time, in entry (longer than YYYY-DDD, a separator at its
// place), as its calendar date-time: the result's size, or 0. A date-time
// keeps ISO 8601's '-' whatever the style, and its time as it came.
[[gnu::always_inline]] inline std::size_t ConvertOrdinalDateTime(std::string_view entry, char* out) noexcept
{
    using namespace commonforms;
    const char* const bytes = entry.data();
    if (bytes[OrdinalDateLength] != 'T' || bytes[SeparatorPlace] != '-') return 0;
    const char* const time = bytes + OrdinalDateLength + 1;
    const char* const end = bytes + entry.size();
    // The commonest shape, checked and copied in fixed pieces (SWAR, has
    // more than / has zero byte; its plain twin IsZonedTimeAtOncePlain, and
    // IsTimeOfDay behind it): 61 instructions a date-time fewer (callgrind);
    // without it a million date-times took 1.095x the CPU time, [1.089,
    // 1.106] over five runs of 15 pairs.
    if (timeofday::IsZonedTimeAtOnce(time, end)) [[likely]] return ConvertZonedDateTime(bytes, end, out);
    if (!timeofday::IsTimeOfDay(time, end)) return 0;
    const std::size_t size = ConvertOrdinalDate(bytes, '-', out);
    if (size == 0) return 0;
    return static_cast<std::size_t>(resulttext::PutShortText(out + size, entry.substr(OrdinalDateLength)) - out);
}

// The common route: the forms that most input holds, YYYY-DDD, its
// date-times and the window's YYYYDDD and YYYYMMDD, where the rules convert
// them straight: the result's size in
// out, with no call made; 0 for any other entry, and for a refusal, which
// the general path explains.
[[gnu::always_inline]] inline std::size_t ConvertCommonForms(std::string_view entry, const TCommonRoute& route,
                                                             char* out) noexcept
{
    using namespace commonforms;
    const char* const bytes = entry.data();
    // YYYY-DDD first, the form most input holds.
    if (entry.size() == OrdinalDateLength && route.OrdinalSeparator != TCommonRoute::NoOrdinalDates &&
        fixeddigits::IsDateSeparator(bytes[SeparatorPlace])) {
        return ConvertOrdinalDate(bytes, route.OrdinalSeparators, out);
    }
    // YYYY-Www-D to its calendar date, where its day lies in its week-year.
    if (entry.size() == weekforms::WeekDateLength && route.WeekDatesToCalendar) {
        const std::size_t size = weekforms::ConvertWeekDateAtOnce(bytes, route.WeekDateSeparators, out);
        if (size != 0) return size;
    }
    if (route.Counts) return ConvertCountAtOnce(entry, route.CountRoute, route.CountSeparator, out);
    if (entry.size() < BareOrdinalDateLength) return 0;
    if (fixeddigits::IsDateSeparator(bytes[SeparatorPlace])) {
        if (route.ToWeek) {
            const weekforms::TReadDay date = weekforms::ReadSeparatedDate(entry);
            if (!date.Valid) return 0;
            return static_cast<std::size_t>(weekforms::PutWeekDateOf(out, date.Day.Year, date.Day.DayOfYear) - out);
        }
        if (entry.size() == weekforms::WeekDateLength && bytes[weekforms::ExtendedMarkPlace] == weekforms::WeekMark) {
            const weekforms::TReadDay week = weekforms::ReadExtendedWeekDateAt(bytes);
            if (!route.WeekDates || !week.Valid) return 0;
            return weekforms::PutYearDay(out, week.Day, route.WeekDatesToOrdinal, route.WeekDateSeparator);
        }
        if (entry.size() <= OrdinalDateLength || route.OrdinalSeparator == TCommonRoute::NoOrdinalDates) return 0;
        return ConvertOrdinalDateTime(entry, out);
    }
    if (entry.size() == BareOrdinalDateLength) {
        // The window's YYYYDDD is YYYY-DDD without its separator where the
        // year has no leading zeros to lose (0099 takes the current
        // century) and the day lies inside the year (else it rolls over).
        if (route.OrdinalSeparator == TCommonRoute::NoOrdinalDates || (bytes[0] == '0' && bytes[1] == '0')) return 0;
        return ConvertOrdinalDateWord(OrdinalDateWordOfBare(bytes), bytes, route.OrdinalSeparators, out);
    }
    if (entry.size() == BareCalendarDateLength && route.CalendarDates) return ConvertCalendarDate(bytes, route.Iso, out);
    return 0;
}

// The one conversion of an entry (trimmed, at most LongestEntryText bytes)
// into out, room for ResultCapacity bytes: the common route first, then
// the general path, which gives the same answer for every entry. route:
// the rules' own (CommonRouteOf), asked once by a loop over many entries.
[[gnu::always_inline]] inline TEntryResult ConvertEntry(std::string_view entry, const TEntryRules& rules,
                                                        const TCommonRoute& route, char* out) noexcept
{
    const std::size_t size = ConvertCommonForms(entry, route, out);
    if (size != 0) return {TEntryOutcome::Converted, size};
    return ConvertEntryInGeneral(entry, rules, out);
}

[[gnu::always_inline]] inline TEntryResult ConvertEntry(std::string_view entry, const TEntryRules& rules,
                                                        char* out) noexcept
{
    return ConvertEntry(entry, rules, CommonRouteOf(rules), out);
}
