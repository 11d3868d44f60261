#include "DigitEntry.h"

#include <charconv>
#include <cstring>

#include "date/DayNumber.h"

namespace {

// The entry's digits as numbers, read once.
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

// Years below 100 are those whose text has one or two digits: the window's
// date reader puts them in the current century.
constexpr std::int32_t FirstYearOfItsOwn = 100;
// The last year that the window's date reader takes.
constexpr std::int32_t LastYear = 9999;

// " 00-50 is Y2K": the two-digit years 00..50 are 2000..2050.
constexpr std::int32_t LastY2KYear = 50;
constexpr std::int32_t Y2KCentury = 2000;

// The texts of 00..99, and of the days of the year 1..366 as "%i" writes
// them: the hot path copies its digits instead of dividing for each.
struct TDigitTexts {
    char Pairs[100][2]{};
    char DaysOfYear[367][4]{};  // up to three digits, then the count of them

    constexpr TDigitTexts()
    {
        for (int value = 0; value < 100; ++value) {
            Pairs[value][0] = static_cast<char>('0' + value / 10);
            Pairs[value][1] = static_cast<char>('0' + value % 10);
        }
        for (int value = 1; value <= 366; ++value) {
            char* text = DaysOfYear[value];
            int size = 0;
            if (value >= 100) text[size++] = static_cast<char>('0' + value / 100);
            if (value >= 10) text[size++] = static_cast<char>('0' + value / 10 % 10);
            text[size++] = static_cast<char>('0' + value % 10);
            text[3] = static_cast<char>(size);
        }
    }
};

constexpr TDigitTexts DigitTexts;

char* PutTwoDigits(char* out, std::uint32_t value) noexcept  // value: 0..99
{
    std::memcpy(out, DigitTexts.Pairs[value], 2);
    return out + 2;
}

// Four digits with leading zeros, five from the year 10000 on (day 999 of
// 9999 lies in 10001).
char* PutYear(char* out, std::uint32_t year) noexcept  // year: 0..99999
{
    if (year >= 10000) {
        *out++ = static_cast<char>('0' + year / 10000);
        year %= 10000;
    }
    out = PutTwoDigits(out, year / 100);
    return PutTwoDigits(out, year % 100);
}

// "%i" of a day of the year, 1..366. All four bytes of its text are copied:
// the caller's room is larger.
char* PutDayOfYear(char* out, std::int32_t value) noexcept
{
    const char* const text = DigitTexts.DaysOfYear[value];
    std::memcpy(out, text, 4);
    return out + text[3];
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

// 1 for a leap year, else 0; year: 0..9999. Computed without a branch: with
// random dates a mispredicted branch costs more than the two divisions.
constexpr int LeapOf(std::int32_t year) noexcept
{
    return static_cast<int>((year % 4 == 0) & ((year % 100 != 0) | (year % 400 == 0)));
}

// The month and day of each day of the year 1..366, in a common year and in
// a leap year: the days of the year itself need no calendar arithmetic.
struct TMonthDay {
    std::uint8_t Month = 0;
    std::uint8_t Day = 0;
};

struct TMonthDayTable {
    TMonthDay Days[2][367]{};

    constexpr TMonthDayTable()
    {
        for (int leap = 0; leap < 2; ++leap) {
            const std::int32_t year = leap == 1 ? 2000 : 1999;  // a leap year, a common one
            int dayOfYear = 1;
            for (std::int32_t month = 1; month <= 12; ++month) {
                for (std::int32_t day = 1; day <= daynumber::DaysInMonth(year, month); ++day) {
                    Days[leap][dayOfYear++] = {static_cast<std::uint8_t>(month), static_cast<std::uint8_t>(day)};
                }
            }
        }
    }
};

constexpr TMonthDayTable MonthDays;

// Days of the year before the first of each month; the thirteenth is the
// length of the year.
constexpr std::int32_t DaysBefore[2][13] = {
    {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365},
    {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366},
};
static_assert(DaysBefore[0][2] == daynumber::DaysBeforeMonth(1999, 3) &&
              DaysBefore[1][2] == daynumber::DaysBeforeMonth(2000, 3));

static_assert(MonthDays.Days[0][365].Month == 12 && MonthDays.Days[0][365].Day == 31);
static_assert(MonthDays.Days[1][60].Month == 2 && MonthDays.Days[1][60].Day == 29);
static_assert(MonthDays.Days[0][60].Month == 3 && MonthDays.Days[0][60].Day == 1);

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
// YearDigits: 2 or 4, known where it is called, so that every digit is read
// from a fixed place.
template <std::size_t YearDigits>
TDigitResult ConvertOrdinalDigits(std::string_view entry, const TDigits& digits, const TDigitRules& rules,
                                  char* out) noexcept
{
    constexpr bool twoDigitYear = YearDigits == 2;
    std::int32_t year = digits.ValueOf<0, YearDigits>();
    if (twoDigitYear && rules.TwoDigitYearIsY2K && year <= LastY2KYear) year += Y2KCentury;
    const std::int32_t dayOfYear = digits.ValueOf<YearDigits, 3>();  // 0..999

    if (year < FirstYearOfItsOwn) {
        if (!rules.Century) return {TDigitOutcome::NeedsCurrentYear, 0};
        if (year + *rules.Century < 1) {
            // The year 0 of the century 0: the window names its "0/1/1".
            char* end = PutDecimal(out, year);
            return Refused(TDigitOutcome::NotADate, out, PutText(end, "/1/1"));
        }
        year += *rules.Century;
    }
    const int leap = LeapOf(year);
    const bool inTheYear = dayOfYear >= 1 && dayOfYear <= 365 + leap;
    daynumber::TCalendarDate date{year, 0, 0};
    if (inTheYear) {
        date.Month = MonthDays.Days[leap][dayOfYear].Month;
        date.Day = MonthDays.Days[leap][dayOfYear].Day;
    } else {
        // Day 000 and days past the end roll over, but not before 0001/01/01;
        // rare enough for the general calendar arithmetic.
        const std::int32_t dayNumber = daynumber::DayNumberOf(year, 1, 1) + dayOfYear - 1;
        if (rules.Strict || dayNumber < 1) return Refused(TDigitOutcome::NotADate, out, PutText(out, entry));
        date = daynumber::CalendarDateOf(dayNumber);
    }
    const char separator = rules.Iso ? '-' : '/';
    char* end = PutYear(out, static_cast<std::uint32_t>(date.Year));
    *end++ = separator;
    end = PutTwoDigits(end, static_cast<std::uint32_t>(date.Month));
    *end++ = separator;
    return Converted(out, PutTwoDigits(end, static_cast<std::uint32_t>(date.Day)));
}

// YYMMDD or YYYYMMDD to the day of the year. Four typed year digits are the
// year as they stand: 0099 is the year 99.
template <std::size_t YearDigits>
TDigitResult ConvertCalendarDigits(std::string_view entry, const TDigits& digits, const TDigitRules& rules,
                                   char* out) noexcept
{
    constexpr bool twoDigitYear = YearDigits == 2;
    const char* const monthDigits = entry.data() + YearDigits;
    std::int32_t year = digits.ValueOf<0, YearDigits>();
    const std::int32_t month = digits.ValueOf<YearDigits, 2>();
    const std::int32_t day = digits.ValueOf<YearDigits + 2, 2>();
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

    const int leap = LeapOf(year);
    if (year < 1 || year > LastYear || month < 1 || month > 12 || day < 1 ||
        day > DaysBefore[leap][month] - DaysBefore[leap][month - 1]) {
        // The window's date text: the year, then the month and day as typed.
        char* end = twoDigitYear ? PutDecimal(out, yearOfText) : PutText(out, entry.substr(0, YearDigits));
        *end++ = '/';
        end = PutText(end, {monthDigits, 2});
        *end++ = '/';
        return Refused(TDigitOutcome::NotADate, out, PutText(end, {monthDigits + 2, 2}));
    }

    const std::int32_t dayOfYear = DaysBefore[leap][month - 1] + day;  // 1..366
    if (!rules.Iso) return Converted(out, PutDayOfYear(out, dayOfYear));
    char* end = PutYear(out, static_cast<std::uint32_t>(year));
    *end++ = '-';
    const auto days = static_cast<std::uint32_t>(dayOfYear);
    *end++ = static_cast<char>('0' + days / 100);
    return Converted(out, PutTwoDigits(end, days % 100));
}

// An entry of Length (5..8) bytes: its digits checked and read in one pass,
// then converted by the form its length gives.
template <std::size_t Length>
TDigitResult ConvertDigits(std::string_view entry, const TDigitRules& rules, char* out) noexcept
{
    TDigits digits{};
    bool allDigits = true;
    for (std::size_t i = 0; i < Length; ++i) {
        const unsigned value = static_cast<unsigned char>(entry[i]) - unsigned{'0'};
        allDigits &= value <= 9;
        digits.Values[i] = static_cast<std::int32_t>(value);
    }
    if (!allDigits) return {TDigitOutcome::NotAnEntry, 0};
    if constexpr (Length % 2 == 1) return ConvertOrdinalDigits<Length - 3>(entry, digits, rules, out);
    else return ConvertCalendarDigits<Length - 4>(entry, digits, rules, out);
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
    switch (entry.size()) {
    case 5: return ConvertDigits<5>(entry, rules, out);
    case 6: return ConvertDigits<6>(entry, rules, out);
    case 7: return ConvertDigits<7>(entry, rules, out);
    case 8: return ConvertDigits<8>(entry, rules, out);
    default: return {TDigitOutcome::NotAnEntry, 0};
    }
}
