#include "DigitEntry.h"

#include <charconv>
#include <cstring>

#include "date/DayNumber.h"

namespace {

constexpr std::int32_t DigitsValue(const char* digits, int count) noexcept
{
    std::int32_t value = 0;
    for (int i = 0; i < count; ++i) value = value * 10 + (digits[i] - '0');
    return value;
}

// Years below 100 are those whose text has one or two digits: the window's
// date reader puts them in the current century.
constexpr std::int32_t FirstYearOfItsOwn = 100;

// " 00-50 is Y2K": the two-digit years 00..50 are 2000..2050.
constexpr std::int32_t LastY2KYear = 50;
constexpr std::int32_t Y2KCentury = 2000;

char* PutTwoDigits(char* out, std::int32_t value) noexcept  // value: 0..99
{
    out[0] = static_cast<char>('0' + value / 10);
    out[1] = static_cast<char>('0' + value % 10);
    return out + 2;
}

// Four digits with leading zeros, five from the year 10000 on (day 999 of
// 9999 lies in 10001).
char* PutYear(char* out, std::int32_t year) noexcept  // year: 0..99999
{
    if (year >= 10000) {
        *out++ = static_cast<char>('0' + year / 10000);
        year %= 10000;
    }
    out = PutTwoDigits(out, year / 100);
    return PutTwoDigits(out, year % 100);
}

char* PutDecimal(char* out, std::int32_t value) noexcept  // value: 0..9999
{
    return std::to_chars(out, out + DigitResultCapacity, value).ptr;
}

char* PutText(char* out, std::string_view text) noexcept
{
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

// Day number (0001/01/01 is day 1) of January 1 of a year of 1..9999.
constexpr std::int32_t NewYearsDay(std::int32_t year) noexcept
{
    const std::int32_t before = year - 1;  // 0..9998, so every product fits
    return before * 365 + before / 4 - before / 100 + before / 400 + 1;
}

// A day number of 1 or more to its date, by counting from 0000/03/01 so that
// the leap day ends each counted year (H. Hinnant's civil_from_days).
constexpr std::int32_t DayNumberOfMarch1Year0 = -305;

constexpr daynumber::TCalendarDate DateOf(std::int32_t dayNumber) noexcept
{
    const std::int32_t days = dayNumber - DayNumberOfMarch1Year0;  // 306..3653364 here
    const std::int32_t era = days / daynumber::DaysPer400Years;
    const std::int32_t dayOfEra = days - era * daynumber::DaysPer400Years;  // 0..146096
    const std::int32_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;  // 0..399
    const std::int32_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);  // 0..365
    const std::int32_t monthFromMarch = (5 * dayOfYear + 2) / 153;  // 0..11
    const std::int32_t day = dayOfYear - (153 * monthFromMarch + 2) / 5 + 1;  // 1..31
    const std::int32_t month = monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9;
    return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

static_assert(NewYearsDay(1) == 1 && NewYearsDay(2000) == daynumber::DayNumberOf(2000, 1, 1));
static_assert(DateOf(1) == daynumber::TCalendarDate{1, 1, 1});
static_assert(DateOf(daynumber::DayNumberOf(2000, 2, 29)) == daynumber::TCalendarDate{2000, 2, 29});
static_assert(DateOf(daynumber::DayNumberOf(9999, 12, 31) + 1) == daynumber::TCalendarDate{10000, 1, 1});

TDigitResult Refused(TDigitOutcome outcome, const char* begin, const char* end) noexcept
{
    return {outcome, static_cast<std::size_t>(end - begin)};
}

TDigitResult Converted(const char* begin, const char* end) noexcept
{
    return {TDigitOutcome::Converted, static_cast<std::size_t>(end - begin)};
}

// YYDDD or YYYYDDD to the calendar date. The window reads the year through
// a number, so its leading zeros are gone: 0099 is 99, of the current century.
TDigitResult ConvertOrdinalDigits(std::string_view entry, const TDigitRules& rules, char* out) noexcept
{
    const bool twoDigitYear = entry.size() == 5;
    std::int32_t year = twoDigitYear ? DigitsValue(entry.data(), 2) : DigitsValue(entry.data(), 4);
    if (twoDigitYear && rules.TwoDigitYearIsY2K && year <= LastY2KYear) year += Y2KCentury;
    const std::int32_t dayOfYear = DigitsValue(entry.data() + entry.size() - 3, 3);  // 0..999

    if (year < FirstYearOfItsOwn) {
        if (!rules.Century) return {TDigitOutcome::NeedsCurrentYear, 0};
        if (year + *rules.Century < 1) {
            // The year 0 of the century 0: the window names its "0/1/1".
            char* end = PutDecimal(out, year);
            return Refused(TDigitOutcome::NotADate, out, PutText(end, "/1/1"));
        }
        year += *rules.Century;
    }
    const std::int32_t dayNumber = NewYearsDay(year) + dayOfYear - 1;
    if ((rules.Strict && (dayOfYear < 1 || dayOfYear > daynumber::DaysInYear(year))) || dayNumber < 1) {
        return Refused(TDigitOutcome::NotADate, out, PutText(out, entry));
    }

    const daynumber::TCalendarDate date = DateOf(dayNumber);
    const char separator = rules.Iso ? '-' : '/';
    char* end = PutYear(out, date.Year);
    *end++ = separator;
    end = PutTwoDigits(end, date.Month);
    *end++ = separator;
    return Converted(out, PutTwoDigits(end, date.Day));
}

// YYMMDD or YYYYMMDD to the day of the year. Four typed year digits are the
// year as they stand: 0099 is the year 99.
TDigitResult ConvertCalendarDigits(std::string_view entry, const TDigitRules& rules, char* out) noexcept
{
    const bool twoDigitYear = entry.size() == 6;
    const char* const monthDigits = entry.data() + entry.size() - 4;
    std::int32_t year = twoDigitYear ? DigitsValue(entry.data(), 2) : DigitsValue(entry.data(), 4);
    const std::int32_t month = DigitsValue(monthDigits, 2);
    const std::int32_t day = DigitsValue(monthDigits + 2, 2);
    std::int32_t yearOfText = year;  // as the window's date text writes it
    if (twoDigitYear) {
        if (rules.TwoDigitYearIsY2K && year <= LastY2KYear) {
            year += Y2KCentury;
            yearOfText = year;
        } else {
            if (!rules.Century) return {TDigitOutcome::NeedsCurrentYear, 0};
            year += *rules.Century;
        }
    }

    if (!daynumber::IsValidDate(year, month, day)) {
        // The window's date text: the year, then the month and day as typed.
        char* end = twoDigitYear ? PutDecimal(out, yearOfText) : PutText(out, entry.substr(0, 4));
        *end++ = '/';
        end = PutText(end, {monthDigits, 2});
        *end++ = '/';
        return Refused(TDigitOutcome::NotADate, out, PutText(end, {monthDigits + 2, 2}));
    }

    const std::int32_t dayOfYear = daynumber::DaysBeforeMonth(year, month) + day;  // 1..366
    if (!rules.Iso) return Converted(out, PutDecimal(out, dayOfYear));
    char* end = PutYear(out, year);
    *end++ = '-';
    *end++ = static_cast<char>('0' + dayOfYear / 100);
    return Converted(out, PutTwoDigits(end, dayOfYear % 100));
}

}  // namespace

TDigitRules DigitRulesOf(const TConversionOptions& options) noexcept
{
    TDigitRules rules;
    rules.TwoDigitYearIsY2K = options.TwoDigitYearIsY2K;
    rules.Strict = options.Strict;
    rules.Iso = options.Style == TResultStyle::Iso;
    rules.Century = options.CurrentYear / 100 * 100;
    return rules;
}

TDigitResult ConvertDigitEntry(std::string_view entry, const TDigitRules& rules, char* out) noexcept
{
    return entry.size() % 2 == 1 ? ConvertOrdinalDigits(entry, rules, out) : ConvertCalendarDigits(entry, rules, out);
}
