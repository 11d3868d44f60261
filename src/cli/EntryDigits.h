// What the entry forms share: their digits read from fixed places, the
// separators checked on the way, and the two conversions on the digits'
// values, so that a form with separators converts exactly as the bare
// digits do.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "DigitEntry.h"
#include "DigitText.h"
#include "date/DayNumber.h"
#include "date/TwoDigitYear.h"

namespace entrydigits {

// The digits of an entry as numbers, separators left out, read once.
struct TDigits {
    std::int32_t Values[8];

    template <std::size_t First, std::size_t Count>
    constexpr std::int32_t ValueOf() const noexcept
    {
        std::int32_t value = 0;
        for (std::size_t i = First; i < First + Count; ++i) value = value * 10 + Values[i];
        return value;
    }
};

// What may stand between the fields of a date: what vtdate itself writes.
constexpr bool IsDateSeparator(char c) noexcept
{
    return c == '/' || c == '-';
}

inline constexpr std::size_t NoSeparator = 0;

// An entry of Length bytes whose bytes at FirstSeparator and SecondSeparator
// are one and the same separator and all others digits; the digits go to
// digits in their order. Every place is known at compile time.
template <std::size_t Length, std::size_t FirstSeparator = NoSeparator, std::size_t SecondSeparator = NoSeparator>
[[gnu::always_inline]] inline bool ReadDigits(const char* entry, TDigits& digits) noexcept
{
    bool read = true;
    std::size_t next = 0;
    for (std::size_t i = 0; i < Length; ++i) {
        if ((FirstSeparator != NoSeparator && i == FirstSeparator) ||
            (SecondSeparator != NoSeparator && i == SecondSeparator)) {
            continue;
        }
        const unsigned value = static_cast<unsigned char>(entry[i]) - unsigned{'0'};
        read &= value <= 9;
        digits.Values[next++] = static_cast<std::int32_t>(value);
    }
    if constexpr (FirstSeparator != NoSeparator) {
        const char separator = entry[FirstSeparator];
        read &= IsDateSeparator(separator);
        if constexpr (SecondSeparator != NoSeparator) read &= entry[SecondSeparator] == separator;
    }
    return read;
}

inline TDigitResult Written(TDigitOutcome outcome, const char* begin, const char* end) noexcept
{
    return {outcome, static_cast<std::size_t>(end - begin)};
}

// A day of the year to its calendar date: day 000 and days past the end of
// the year roll over, unless strict, but not before 0001/01/01. entry: what
// a refusal names. year: 1..9999; dayOfYear: 0..999.
[[gnu::always_inline]] inline TDigitResult ConvertDayOfYear(std::int32_t year, std::int32_t dayOfYear, bool strict, char separator,
                                     std::string_view entry, char* out) noexcept
{
    const int leap = daynumber::LeapYearIndex(year);
    daynumber::TCalendarDate date{year, 0, 0};
    if (dayOfYear >= 1 && dayOfYear <= daynumber::DaysBeforeMonthTable.Days[leap][12]) {
        const digittext::TMonthDay monthDay = digittext::MonthDays.Days[leap][dayOfYear];
        date.Month = monthDay.Month;
        date.Day = monthDay.Day;
    } else {
        // Rare enough for the general calendar arithmetic.
        const std::int32_t dayNumber = daynumber::DayNumberOf(year, 1, 1) + dayOfYear - 1;
        if (strict || dayNumber < 1) return Written(TDigitOutcome::NotADate, out, digittext::PutText(out, entry));
        date = daynumber::CalendarDateOf(dayNumber);
    }
    return Written(TDigitOutcome::Converted, out, digittext::PutCalendarDate(out, date, separator));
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
[[gnu::always_inline]] inline TDigitResult ReadCalendarDate(const TDigits& digits, const TDigitRules& rules, TYearDay& yearDay, char* out) noexcept
{
    constexpr bool twoDigitYear = YearDigits == 2;
    std::int32_t year = digits.ValueOf<0, YearDigits>();
    const std::int32_t month = digits.ValueOf<YearDigits, 2>();
    const std::int32_t day = digits.ValueOf<YearDigits + 2, 2>();
    std::int32_t yearOfText = year;  // as the window's date text writes it
    if (twoDigitYear) {
        yearOfText = twodigityear::YearOf(year, rules.TwoDigitYearIsY2K);
        if (yearOfText < twodigityear::FirstYearOfItsOwn) {
            if (!rules.Century) return {TDigitOutcome::NeedsCurrentYear, 0};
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
        char* end = twoDigitYear ? digittext::PutDecimal(out, yearOfText)
                                 : digittext::PutYear(out, static_cast<std::uint32_t>(year));
        *end++ = '/';
        end = digittext::PutTwoDigits(end, static_cast<std::uint32_t>(month));
        *end++ = '/';
        return Written(TDigitOutcome::NotADate, out, digittext::PutTwoDigits(end, static_cast<std::uint32_t>(day)));
    }
    yearDay = {year, before[month - 1] + day};
    return {TDigitOutcome::Converted, 0};
}

}  // namespace entrydigits
