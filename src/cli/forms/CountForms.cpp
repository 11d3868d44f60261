#include "cli/forms/CountForms.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "cli/forms/CommonForms.h"
#include "cli/forms/FixedDigits.h"
#include "cli/forms/WeekForms.h"
#include "cli/forms/YearDay.h"
#include "cli/results/ResultText.h"
#include "date/DayCounts.h"

namespace {

using fixeddigits::IsDigit;
using fixeddigits::ReadDigits;
using fixeddigits::TDigits;

// More digits than this name no day of any kind: refused as outside the
// calendar, not read, so that no count overflows.
constexpr std::size_t LongestCount = 15;

// The count's day as the calendar date, or with --to ordinal the ordinal
// date, each with the year, or with --to week the week date.
TEntryResult WriteDay(std::int32_t dayNumber, const TEntryRules& rules, char* out) noexcept
{
    if (rules.Target == TConversionTarget::Week) {
        return Written(TEntryOutcome::Converted, out, weekforms::PutWeekDate(out, weekdate::WeekDateOf(dayNumber)));
    }
    const bool toOrdinal = rules.Target == TConversionTarget::Ordinal;
    return Written(TEntryOutcome::Converted, out,
                   commonforms::PutDayOfNumber(out, dayNumber, toOrdinal, DateSeparatorOf(rules)));
}

// Digits with an optional leading '-' to the day they count.
[[gnu::hot]] TEntryResult ConvertCount(std::string_view entry, const TEntryRules& rules, char* out) noexcept
{
    const bool negative = entry.front() == '-';
    std::string_view digits = entry.substr(negative ? 1 : 0);
    if (digits.empty()) return {TEntryOutcome::NotACount, 0};
    // A count is read by its value: the zeros that fixed-width fields put
    // before it (COBOL's PIC 9(18)) do not count toward its digits.
    while (digits.size() > 1 && digits[0] == '0' && IsDigit(digits[1])) digits.remove_prefix(1);
    // The first LongestCount digits make the count; any more are only
    // counted.
    std::size_t i = 0;
    std::int64_t magnitude = 0;
    const std::size_t read = std::min(digits.size(), LongestCount + 1);
    for (; i < read; ++i) {
        const unsigned value = static_cast<unsigned char>(digits[i]) - unsigned{'0'};
        if (value > 9) break;
        magnitude = magnitude * 10 + value;
    }
    while (i < digits.size() && IsDigit(digits[i])) ++i;
    if (i < digits.size()) {
        // Whole digits, then '.' or ',' and more digits: a time of day.
        const bool fraction = i > 0 && (digits[i] == '.' || digits[i] == ',') && i + 1 < digits.size();
        if (fraction) {
            for (std::size_t k = i + 1; k < digits.size(); ++k) {
                if (!IsDigit(digits[k])) return {TEntryOutcome::NotACount, 0};
            }
            return {TEntryOutcome::FractionOfADay, 0};
        }
        return {TEntryOutcome::NotACount, 0};
    }
    if (i > LongestCount) return {TEntryOutcome::OutsideCalendar, 0};
    const daycount::TCountedDay day = daycount::DayNumberOfCount(*rules.Count, negative ? -magnitude : magnitude);
    switch (day.Refusal) {
    case daycount::TCountRefusal::None: return WriteDay(day.DayNumber, rules, out);
    case daycount::TCountRefusal::PhantomDay: return {TEntryOutcome::PhantomDay, 0};
    case daycount::TCountRefusal::BeforeFirstDay: return {TEntryOutcome::BeforeFirstCount, 0};
    case daycount::TCountRefusal::OutsideCalendar: break;
    }
    return {TEntryOutcome::OutsideCalendar, 0};
}

// The count of a day, or why it has none: the date's text goes to out.
TEntryResult WriteCount(std::int32_t dayNumber, const TEntryRules& rules, char* out) noexcept
{
    const std::optional<std::int64_t> count = daycount::CountOfDayNumber(*rules.Count, dayNumber);
    if (!count) {
        const daynumber::TCalendarDate date = daynumber::CalendarDateOf(dayNumber);
        return Written(TEntryOutcome::NoCountOfDay, out, resulttext::PutCalendarDate(out, date, '-'));
    }
    return Written(TEntryOutcome::Converted, out, resulttext::PutDecimal64(out, *count));
}

// YYYY-DDD, YYYY/DDD, YYYY-MM-DD, YYYY/MM/DD or a week date to its count:
// the day must exist, as ISO 8601 means it; a refusal names what the other
// forms name.
TEntryResult ConvertDate(std::string_view entry, const TEntryRules& rules, char* out) noexcept
{
    TDigits digits{};
    const char* const bytes = entry.data();
    if (entry.size() == 8 && ReadDigits<8, 4>(bytes, digits)) {
        const std::int32_t year = digits.ValueOf<0, 4>();
        const std::int32_t dayOfYear = digits.ValueOf<4, 3>();
        if (year < daynumber::FirstYear || dayOfYear < 1 || dayOfYear > daynumber::DaysInYear(year)) {
            return Written(TEntryOutcome::NotADate, out, resulttext::PutText(out, entry));
        }
        return WriteCount(daynumber::DayNumberOf(year, 1, 1) + dayOfYear - 1, rules, out);
    }
    if (entry.size() == 10 && ReadDigits<10, 4, 7>(bytes, digits)) {
        yearday::TYearDay yearDay;
        const TEntryResult read = yearday::ReadCalendarDate<4>(digits, rules, yearDay, out);
        if (read.Outcome != TEntryOutcome::Converted) return read;
        return WriteCount(daynumber::DayNumberOf(yearDay.Year, 1, 1) + yearDay.DayOfYear - 1, rules, out);
    }
    weekdate::TWeekDate week;
    if (weekforms::ReadWeekDate(entry, week)) {
        if (!weekdate::IsValidWeekDate(week)) return {TEntryOutcome::NotACount, 0};
        return WriteCount(weekdate::DayNumberOf(week), rules, out);
    }
    return {TEntryOutcome::NotACount, 0};
}

}  // namespace

TEntryResult ConvertCountForms(std::string_view entry, const TEntryRules& rules, char* out) noexcept
{
    if (entry.empty()) return {TEntryOutcome::NotACount, 0};
    // A date has its separator, or a week date its 'W', after four digits;
    // a count has none there.
    if (entry.size() > 4 && (fixeddigits::IsDateSeparator(entry[4]) || entry[4] == weekforms::WeekMark) &&
        IsDigit(entry[0])) {
        return ConvertDate(entry, rules, out);
    }
    return ConvertCount(entry, rules, out);
}
