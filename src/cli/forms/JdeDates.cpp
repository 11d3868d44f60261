/*
 * Converts between JD Edwards numbers and calendar dates, with the direction chosen by the entry's
 * length alone: 8 or 10 characters are read as a calendar date, 1 to 6 as CYYDDD, and every other
 * length is refused. The day-of-year work is left to yearday, and the outcome travels back in the
 * returned TEntryResult, beside any text put into out.
 */
#include "cli/forms/JdeDates.h"

#include "cli/forms/FixedDigits.h"
#include "cli/forms/YearDay.h"

namespace {

using fixeddigits::TDigits;

// The years that CYYDDD can hold: C is one digit.
constexpr std::int32_t FirstJdeYear = 1900;
// 1900 + 100*9 + 99, the largest C and YY.
constexpr std::int32_t LastJdeYear = 2899;
constexpr std::int32_t LongestJdeDate = 6;  // digits of CYYDDD
constexpr std::int32_t DaysPerYearPart = 1000;  // the YYDDD of CYYDDD
constexpr std::int32_t YearsPerCentury = 100;

constexpr TEntryResult NotAnEntry{TEntryOutcome::NotAnEntry, 0};

// CYYDDD of up to six digits.
TEntryResult ConvertJdeDate(std::string_view entry, const TEntryRules& rules, char* out) noexcept
{
    const std::int32_t value = fixeddigits::ValueOfDigits(entry);
    // A negative value means text that is not all digits. It must leave before the division, which
    // would make a year and a day of it.
    if (value < 0) return NotAnEntry;
    if (value == 0) return Directed({TEntryOutcome::Converted, 0}, TDateKind::Ordinal, rules);  // the blank date
    // 126351 gives 1900 + 126 = 2026 and day 351; a short entry such as 5 gives 1900 and day 5.
    const std::int32_t year = FirstJdeYear + value / DaysPerYearPart;  // 1900 + 100*C + YY
    const std::int32_t dayOfYear = value % DaysPerYearPart;
    const TEntryResult result = yearday::ConvertDayOfYear(year, dayOfYear, false, rules.Iso, entry, out);  // no roll-over
    return Directed(result, TDateKind::Ordinal, rules);
}

// A calendar date to the number CYYDDD.
TEntryResult ConvertCalendarDate(const TDigits& digits, const TEntryRules& rules, char* out) noexcept
{
    yearday::TYearDay yearDay;
    const TEntryResult read = yearday::ReadCalendarDate<4>(digits, rules, yearDay, out);
    if (read.Outcome != TEntryOutcome::Converted) return read;
    // This stands before the check of the years, so a calendar date outside 1900 to 2899 is kept
    // too.
    if (rules.Target == TConversionTarget::Calendar) return {TEntryOutcome::Kept, 0};
    if (yearDay.Year < FirstJdeYear || yearDay.Year > LastJdeYear) {
        // Both readers leave YYYYMMDD in digits, the longer one passing over places 4 and 7, so
        // the month starts at 4 and the day at 6.
        const daynumber::TCalendarDate date{yearDay.Year, digits.ValueOf<4, 2>(), digits.ValueOf<6, 2>()};
        return Written(TEntryOutcome::OutsideJdeYears, out, resulttext::PutCalendarDate(out, date, '/'));
    }
    const std::int32_t yearsSince = yearDay.Year - FirstJdeYear;  // 0..999: C and YY
    static_assert((LastJdeYear - FirstJdeYear) / YearsPerCentury < 10, "C is one digit");
    // 2026-12-17 is 126 * 1000 + 351 = 126351.
    return Written(TEntryOutcome::Converted, out,
                   resulttext::PutDecimal(out, yearsSince * DaysPerYearPart + yearDay.DayOfYear));
}

}  // namespace

TEntryResult ConvertJdeForms(std::string_view entry, const TEntryRules& rules, char* out) noexcept
{
    using fixeddigits::ReadDigits;
    TDigits digits{};
    switch (entry.size()) {
    case 8:  // YYYYMMDD
        if (!ReadDigits<8>(entry.data(), digits)) return NotAnEntry;
        return ConvertCalendarDate(digits, rules, out);
    case 10:  // YYYY-MM-DD, YYYY/MM/DD
        if (!ReadDigits<10, 4, 7>(entry.data(), digits)) return NotAnEntry;
        return ConvertCalendarDate(digits, rules, out);
    default:
        if (entry.empty() || entry.size() > LongestJdeDate) return NotAnEntry;
        return ConvertJdeDate(entry, rules, out);
    }
}
