#include "DigitEntry.h"

#include "EntryDigits.h"
#include "JdeEntry.h"

namespace {

using entrydigits::TDigits;
using entrydigits::Written;

// How an ordinal entry's year is read.
enum class TOrdinalYear {
    TwoDigits,      // YYDDD, YY-DDD: the two-digit-year rule, then the current century
    ThroughNumber,  // YYYYDDD: as the window reads it, through a number, so its
                    // leading zeros are gone: 0099 is 99, of the current century
    AsWritten,      // YYYY-DDD: the year as written, as ISO 8601 means it: 0099 is 99
};

// YYDDD, YYYYDDD or YYYY-DDD (separators left out of digits) to the
// calendar date.
template <TOrdinalYear YearReading>
[[gnu::always_inline]] inline TDigitResult ConvertOrdinalDigits(std::string_view entry, const TDigits& digits, const TDigitRules& rules,
                                  char* out) noexcept
{
    constexpr std::size_t yearDigits = YearReading == TOrdinalYear::TwoDigits ? 2 : 4;
    std::int32_t year = digits.ValueOf<0, yearDigits>();
    const std::int32_t dayOfYear = digits.ValueOf<yearDigits, 3>();  // 0..999

    if constexpr (YearReading == TOrdinalYear::TwoDigits) {
        year = twodigityear::YearOf(year, rules.TwoDigitYearIsY2K);
    }
    if constexpr (YearReading == TOrdinalYear::AsWritten) {
        if (year < daynumber::FirstYear) return Written(TDigitOutcome::NotADate, out, digittext::PutText(out, entry));
    } else if (year < twodigityear::FirstYearOfItsOwn) {
        if (!rules.Century) return {TDigitOutcome::NeedsCurrentYear, 0};
        if (year + *rules.Century < daynumber::FirstYear) {
            // The year 0 of the century 0: the window names its "0/1/1".
            return Written(TDigitOutcome::NotADate, out, digittext::PutText(digittext::PutDecimal(out, year), "/1/1"));
        }
        year += *rules.Century;
    }
    return entrydigits::ConvertDayOfYear(year, dayOfYear, rules.Strict, rules.Iso ? '-' : '/', entry, out);
}

// YYMMDD or YYYYMMDD (separators left out of digits) to the day of the year.
template <std::size_t YearDigits>
[[gnu::always_inline]] inline TDigitResult ConvertCalendarDigits(const TDigits& digits, const TDigitRules& rules, char* out) noexcept
{
    entrydigits::TYearDay yearDay;
    const TDigitResult read = entrydigits::ReadCalendarDate<YearDigits>(digits, rules, yearDay, out);
    if (read.Outcome != TDigitOutcome::Converted) return read;

    if (!rules.Iso) return Written(TDigitOutcome::Converted, out, digittext::PutDayOfYear(out, yearDay.DayOfYear));
    char* end = digittext::PutYear(out, static_cast<std::uint32_t>(yearDay.Year));
    *end++ = '-';
    const auto days = static_cast<std::uint32_t>(yearDay.DayOfYear);
    *end++ = static_cast<char>('0' + days / 100);
    return Written(TDigitOutcome::Converted, out, digittext::PutTwoDigits(end, days % 100));
}

constexpr TDigitResult NotAnEntry{TDigitOutcome::NotAnEntry, 0};

// The forms by their length; where two share a length, the place of the
// separator tells them apart. Every digit is then read from a fixed place.
TDigitResult ConvertWindowForms(std::string_view entry, const TDigitRules& rules, char* out) noexcept
{
    using entrydigits::ReadDigits;
    const char* const bytes = entry.data();
    TDigits digits{};
    switch (entry.size()) {
    case 5:  // YYDDD
        if (!ReadDigits<5>(bytes, digits)) return NotAnEntry;
        return ConvertOrdinalDigits<TOrdinalYear::TwoDigits>(entry, digits, rules, out);
    case 6:
        if (entrydigits::IsDateSeparator(bytes[2])) {  // YY-DDD
            if (!ReadDigits<6, 2>(bytes, digits)) return NotAnEntry;
            return ConvertOrdinalDigits<TOrdinalYear::TwoDigits>(entry, digits, rules, out);
        }
        if (!ReadDigits<6>(bytes, digits)) return NotAnEntry;  // YYMMDD
        return ConvertCalendarDigits<2>(digits, rules, out);
    case 7:  // YYYYDDD
        if (!ReadDigits<7>(bytes, digits)) return NotAnEntry;
        return ConvertOrdinalDigits<TOrdinalYear::ThroughNumber>(entry, digits, rules, out);
    case 8:
        if (entrydigits::IsDateSeparator(bytes[4])) {  // YYYY-DDD
            if (!ReadDigits<8, 4>(bytes, digits)) return NotAnEntry;
            return ConvertOrdinalDigits<TOrdinalYear::AsWritten>(entry, digits, rules, out);
        }
        if (entrydigits::IsDateSeparator(bytes[2])) {  // YY-MM-DD
            if (!ReadDigits<8, 2, 5>(bytes, digits)) return NotAnEntry;
            return ConvertCalendarDigits<2>(digits, rules, out);
        }
        if (!ReadDigits<8>(bytes, digits)) return NotAnEntry;  // YYYYMMDD
        return ConvertCalendarDigits<4>(digits, rules, out);
    case 10:  // YYYY-MM-DD
        if (!ReadDigits<10, 4, 7>(bytes, digits)) return NotAnEntry;
        return ConvertCalendarDigits<4>(digits, rules, out);
    default:
        return NotAnEntry;
    }
}

}  // namespace

TDigitRules DigitRulesOf(const TConversionOptions& options) noexcept
{
    TDigitRules rules;
    rules.TwoDigitYearIsY2K = options.TwoDigitYearIsY2K;
    rules.Strict = options.Strict;
    rules.Iso = options.Style == TResultStyle::Iso;
    rules.Century = twodigityear::CenturyOf(options.CurrentYear);
    return rules;
}

TDigitResult ConvertDigitEntry(std::string_view entry, const TDigitRules& rules, char* out) noexcept
{
    if (rules.Jde) return ConvertJdeEntry(entry, rules, out);
    return ConvertWindowForms(entry, rules, out);
}
