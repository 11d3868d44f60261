// The two conversions that every form comes down to, on the values of its
// digits: a year and a day of the year to the calendar date, and a calendar
// date to its day of the year. A form with separators converts exactly as
// the bare digits do because both end here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "cli/forms/EntryForms.h"
#include "cli/forms/FixedDigits.h"
#include "cli/results/ResultText.h"
#include "date/DayNumber.h"
#include "date/TwoDigitYear.h"

namespace yearday {

// A day of the year to its calendar date, "yyyy/mm/dd" or with --iso
// "yyyy-mm-dd". Day 000 and days past the end of the year roll over when
// allowed, but not before 0001/01/01; ISO 8601 has no year past 9999 without
// a sign, so --iso refuses a roll-over into 10000. entry: what a refusal
// names. year: 1..9999; dayOfYear: 0..999.
[[gnu::always_inline]] inline TEntryResult ConvertDayOfYear(std::int32_t year, std::int32_t dayOfYear, bool rollsOver,
                                                            bool iso, std::string_view entry, char* out) noexcept
{
    const int leap = daynumber::LeapYearIndex(year);
    const char separator = iso ? '-' : '/';
    if (dayOfYear >= 1 && dayOfYear <= daynumber::DaysBeforeMonthTable.Days[leap][12]) {
        return Written(TEntryOutcome::Converted, out,
                       resulttext::PutDateOfYearDay(out, year, leap, dayOfYear, separator));
    }
    // Rare enough for the general calendar arithmetic.
    const std::int32_t dayNumber = daynumber::DayNumberOf(year, 1, 1) + dayOfYear - 1;
    if (!rollsOver || dayNumber < 1) return Written(TEntryOutcome::NotADate, out, resulttext::PutText(out, entry));
    const daynumber::TCalendarDate date = daynumber::CalendarDateOf(dayNumber);
    if (iso && date.Year > daynumber::LastYear) return {TEntryOutcome::PastIsoYears, 0};
    return Written(TEntryOutcome::Converted, out, resulttext::PutCalendarDate(out, date, separator));
}

// A day of the calendar as its year and the day of that year.
struct TYearDay {
    std::int32_t Year = 0;
    std::int32_t DayOfYear = 0;  // 1..366
};

// The day of YYMMDD or YYYYMMDD digits (separators left out), by the
// window's rules: four digits are the year as they stand (0099 is the year
// 99), two take the two-digit-year rule. Converted with the day, or the
// refusal with what its message names in out: the window's date text, the
// year, then the month and day as typed.
template <std::size_t YearDigits>
[[gnu::always_inline]] inline TEntryResult ReadCalendarDate(const fixeddigits::TDigits& digits, const TEntryRules& rules, TYearDay& yearDay, char* out) noexcept
{
    constexpr bool twoDigitYear = YearDigits == 2;
    std::int32_t year = digits.ValueOf<0, YearDigits>();
    const std::int32_t month = digits.ValueOf<YearDigits, 2>();
    const std::int32_t day = digits.ValueOf<YearDigits + 2, 2>();
    std::int32_t yearOfText = year;  // as the window's date text writes it
    if (twoDigitYear) {
        yearOfText = twodigityear::YearOf(year, rules.TwoDigitYearIsY2K);
        if (yearOfText < twodigityear::FirstYearOfItsOwn) {
            if (!rules.Century) return {TEntryOutcome::NeedsCurrentYear, 0};
            year = yearOfText + *rules.Century;
        } else {
            year = yearOfText;
        }
    }
    // The leap year is found once, and the month's length read from the
    // same row of the table as the days before it.
    const std::int32_t* const before = daynumber::DaysBeforeMonthTable.Days[daynumber::LeapYearIndex(year)];
    if (year < daynumber::FirstYear || year > daynumber::LastYear || month < 1 || month > 12 || day < 1 ||
        day > before[month] - before[month - 1]) {
        char* end = twoDigitYear ? resulttext::PutDecimal(out, yearOfText)
                                 : resulttext::PutYear(out, static_cast<std::uint32_t>(year));
        *end++ = '/';
        end = resulttext::PutTwoDigits(end, static_cast<std::uint32_t>(month));
        *end++ = '/';
        return Written(TEntryOutcome::NotADate, out, resulttext::PutTwoDigits(end, static_cast<std::uint32_t>(day)));
    }
    yearDay = {year, before[month - 1] + day};
    return {TEntryOutcome::Converted, 0};
}

}  // namespace yearday
