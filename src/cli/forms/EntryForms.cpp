#include "cli/forms/EntryForms.h"

#include <cstring>

#include "cli/forms/CountForms.h"
#include "cli/forms/FixedDigits.h"
#include "cli/forms/JdeDates.h"
#include "cli/forms/TimeOfDay.h"
#include "cli/forms/WeekForms.h"
#include "cli/forms/YearDay.h"

namespace {

using fixeddigits::TDigits;

// How an ordinal entry's year is read.
enum class TOrdinalYear {
    TwoDigits,      // YYDDD, YY-DDD: the two-digit-year rule, then the current century
    ThroughNumber,  // YYYYDDD: as the window reads it, through a number, so its
                    // leading zeros are gone: 0099 is 99, of the current century
    AsWritten,      // YYYY-DDD: the year as written, as ISO 8601 means it: 0099 is 99
};

// Whether a day of the year may run past its year's ends: bare digits roll
// over as the window's do; a form written with a separator is ISO 8601's
// notation, in which the day must lie within its year.
enum class TDayRange {
    RollsOver,
    WithinYear,
};

// YYDDD, YYYYDDD or YYYY-DDD (separators left out of digits) to the
// calendar date.
template <TOrdinalYear YearReading, TDayRange Range>
[[gnu::always_inline]] inline TEntryResult ConvertOrdinalDigits(std::string_view entry, const TDigits& digits, const TEntryRules& rules,
                                  char* out) noexcept
{
    constexpr std::size_t yearDigits = YearReading == TOrdinalYear::TwoDigits ? 2 : 4;
    std::int32_t year = digits.ValueOf<0, yearDigits>();
    const std::int32_t dayOfYear = digits.ValueOf<yearDigits, 3>();  // 0..999

    if constexpr (YearReading == TOrdinalYear::TwoDigits) {
        year = twodigityear::YearOf(year, rules.TwoDigitYearIsY2K);
    }
    if constexpr (YearReading == TOrdinalYear::AsWritten) {
        if (year < daynumber::FirstYear) return Written(TEntryOutcome::NotADate, out, resulttext::PutText(out, entry));
    } else if (year < twodigityear::FirstYearOfItsOwn) {
        if (!rules.Century) return {TEntryOutcome::NeedsCurrentYear, 0};
        if (year + *rules.Century < daynumber::FirstYear) {
            // The year 0 of the century 0: the window names its "0/1/1".
            return Written(TEntryOutcome::NotADate, out, resulttext::PutText(resulttext::PutDecimal(out, year), "/1/1"));
        }
        year += *rules.Century;
    }
    const bool rollsOver = Range == TDayRange::RollsOver && !rules.Strict;
    return Directed(yearday::ConvertDayOfYear(year, dayOfYear, rollsOver, rules.Iso, entry, out), TDateKind::Ordinal,
                    rules);
}

// YYMMDD or YYYYMMDD (separators left out of digits) to the day of the year.
template <std::size_t YearDigits>
[[gnu::always_inline]] inline TEntryResult ConvertCalendarDigits(const TDigits& digits, const TEntryRules& rules, char* out) noexcept
{
    yearday::TYearDay yearDay;
    const TEntryResult read = yearday::ReadCalendarDate<YearDigits>(digits, rules, yearDay, out);
    if (read.Outcome != TEntryOutcome::Converted) return read;
    if (rules.Target == TConversionTarget::Calendar) return {TEntryOutcome::Kept, 0};

    if (!rules.Iso) return Written(TEntryOutcome::Converted, out, resulttext::PutDayOfYear(out, yearDay.DayOfYear));
    return Written(TEntryOutcome::Converted, out, resulttext::PutOrdinalDate(out, yearDay.Year, yearDay.DayOfYear, '-'));
}

constexpr TEntryResult NotAnEntry{TEntryOutcome::NotAnEntry, 0};

// The places of an ISO 8601 date-time's 'T': after YYYY-DDD and YYYY-MM-DD.
using commonforms::CalendarDateLength;
using commonforms::OrdinalDateLength;
constexpr std::size_t ShortestTime = 5;  // hh:mm

TEntryResult ConvertDateTime(std::string_view entry, const TEntryRules& rules, char* out) noexcept;

// A week date to its calendar date, or under --to ordinal its ordinal date
// with the year (DDD alone would lose it: 2026-W53-5 is 2027/001). A week
// date that names no day is no entry.
TEntryResult ConvertWeekDate(std::string_view entry, const TEntryRules& rules, char* out) noexcept
{
    weekdate::TWeekDate date;
    if (!weekforms::ReadWeekDate(entry, date) || !weekdate::IsValidWeekDate(date)) return NotAnEntry;
    if (rules.Target == TConversionTarget::Week) return {TEntryOutcome::Kept, 0};
    const bool toOrdinal = rules.Target == TConversionTarget::Ordinal;
    return {TEntryOutcome::Converted,
            weekforms::PutYearDay(out, weekdate::YearDayOf(date), toOrdinal, DateSeparatorOf(rules))};
}

// The forms by their length; where two share a length, the place of the
// separator tells them apart. Every digit is then read from a fixed place.
TEntryResult ConvertWindowForms(std::string_view entry, const TEntryRules& rules, char* out) noexcept
{
    using fixeddigits::ReadDigits;
    const char* const bytes = entry.data();
    if (weekforms::HasWeekMark(entry) && entry.size() <= weekforms::WeekDateLength) {
        return ConvertWeekDate(entry, rules, out);
    }
    TDigits digits{};
    switch (entry.size()) {
    case 5:  // YYDDD
        if (!ReadDigits<5>(bytes, digits)) return NotAnEntry;
        return ConvertOrdinalDigits<TOrdinalYear::TwoDigits, TDayRange::RollsOver>(entry, digits, rules, out);
    case 6:
        if (fixeddigits::IsDateSeparator(bytes[2])) {  // YY-DDD
            if (!ReadDigits<6, 2>(bytes, digits)) return NotAnEntry;
            return ConvertOrdinalDigits<TOrdinalYear::TwoDigits, TDayRange::WithinYear>(entry, digits, rules, out);
        }
        if (!ReadDigits<6>(bytes, digits)) return NotAnEntry;  // YYMMDD
        return ConvertCalendarDigits<2>(digits, rules, out);
    case 7:  // YYYYDDD
        if (!ReadDigits<7>(bytes, digits)) return NotAnEntry;
        return ConvertOrdinalDigits<TOrdinalYear::ThroughNumber, TDayRange::RollsOver>(entry, digits, rules, out);
    case 8:
        if (fixeddigits::IsDateSeparator(bytes[4])) {  // YYYY-DDD
            if (!ReadDigits<8, 4>(bytes, digits)) return NotAnEntry;
            return ConvertOrdinalDigits<TOrdinalYear::AsWritten, TDayRange::WithinYear>(entry, digits, rules, out);
        }
        if (fixeddigits::IsDateSeparator(bytes[2])) {  // YY-MM-DD
            if (!ReadDigits<8, 2, 5>(bytes, digits)) return NotAnEntry;
            return ConvertCalendarDigits<2>(digits, rules, out);
        }
        if (!ReadDigits<8>(bytes, digits)) return NotAnEntry;  // YYYYMMDD
        return ConvertCalendarDigits<4>(digits, rules, out);
    case 10:  // YYYY-MM-DD
        if (!ReadDigits<10, 4, 7>(bytes, digits)) return NotAnEntry;
        return ConvertCalendarDigits<4>(digits, rules, out);
    default:
        return ConvertDateTime(entry, rules, out);
    }
}

// An ISO 8601 date-time, YYYY-DDDThh:mm... or YYYY-MM-DDThh:mm...: its date
// converts as YYYY-DDD or YYYY-MM-DD alone does, to the other ISO form
// whatever the style, and its 'T' and time follow as they came. The date has
// no roll-over, as no form with a separator has.
[[gnu::hot]] TEntryResult ConvertDateTime(std::string_view entry, const TEntryRules& rules, char* out) noexcept
{
    const char* const bytes = entry.data();
    std::size_t dateLength = 0;
    if (entry.size() > OrdinalDateLength + ShortestTime && bytes[OrdinalDateLength] == 'T') {
        dateLength = OrdinalDateLength;
    } else if (entry.size() > CalendarDateLength + ShortestTime && bytes[CalendarDateLength] == 'T') {
        dateLength = CalendarDateLength;
    } else {
        return NotAnEntry;
    }
    // Only the '-' forms with four-digit years: not YY-MM-DD, not YYYY/DDD,
    // and of the week dates only the whole one, not a week alone.
    if (bytes[4] != '-') return NotAnEntry;
    if (dateLength == OrdinalDateLength && bytes[weekforms::ExtendedMarkPlace] == weekforms::WeekMark) return NotAnEntry;
    const std::string_view time = entry.substr(dateLength);  // with its 'T'
    if (!timeofday::IsTimeOfDay(time.data() + 1, time.data() + time.size())) return NotAnEntry;

    TEntryRules iso = rules;
    iso.Iso = true;
    const TEntryResult date = ConvertWindowForms(entry.substr(0, dateLength), iso, out);
    if (date.Outcome == TEntryOutcome::NotADate && std::string_view(out, date.Size) == entry.substr(0, dateLength)) {
        // A day outside its year: the refusal names the whole entry.
        return Written(TEntryOutcome::NotADate, out, resulttext::PutText(out, entry));
    }
    if (date.Outcome != TEntryOutcome::Converted) return date;
    return Written(TEntryOutcome::Converted, out, resulttext::PutText(out + date.Size, time));
}

// --to week: a calendar or ordinal date, in any form and by the window's
// rules, to its week date, with a date-time's time after it. The date is
// read as --iso converts it to the other kind, each ISO form with its year
// and at a fixed place, so that every rule and refusal stays that of the
// other forms.
TEntryResult ConvertToWeekDate(std::string_view entry, const TEntryRules& rules, char* out) noexcept
{
    TEntryRules iso = rules;
    iso.Target = TConversionTarget::Both;
    iso.Iso = true;
    const TEntryResult other = ConvertWindowForms(entry, iso, out);
    if (other.Outcome != TEntryOutcome::Converted) return other;
    // YYYY-MM-DD or YYYY-DDD, each maybe with a time.
    const bool calendar = other.Size >= CalendarDateLength && out[CalendarDateLength - 3] == '-';
    const std::size_t dateLength = calendar ? CalendarDateLength : OrdinalDateLength;
    const auto number = [out](std::size_t place, std::size_t digits) {
        return fixeddigits::ValueOfDigits({out + place, digits});
    };
    const std::int32_t year = number(0, 4);
    const std::int32_t dayOfYear =
        calendar ? daynumber::DaysBeforeMonth(year, number(5, 2)) + number(8, 2) : number(5, 3);
    const std::size_t timeLength = other.Size - dateLength;
    std::memmove(out + weekforms::WeekDateLength, out + dateLength, timeLength);
    weekforms::PutWeekDateOf(out, year, dayOfYear);
    return {TEntryOutcome::Converted, weekforms::WeekDateLength + timeLength};
}

}  // namespace

TEntryResult ConvertEntryInGeneral(std::string_view entry, const TEntryRules& rules, char* out) noexcept
{
    if (rules.Count != nullptr) return ConvertCountForms(entry, rules, out);
    if (rules.Jde) return ConvertJdeForms(entry, rules, out);
    if (rules.Target == TConversionTarget::Week && !weekforms::HasWeekMark(entry)) {
        return ConvertToWeekDate(entry, rules, out);
    }
    return ConvertWindowForms(entry, rules, out);
}
