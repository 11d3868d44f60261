// Reading date texts ("y/m/d" in the field order of the short-date settings)
// and writing a date by a format of y, m and d runs.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "ConvertErrors.h"
#include "DateTime.h"
#include "DayNumber.h"
#include "DecimalText.h"

namespace {

enum class TFieldOrder { MonthDayYear, DayMonthYear, YearMonthDay };

// The first of d, e, y, m decides; e (era year) counts as a year.
TFieldOrder FieldOrderOf(std::string_view shortDateFormat) noexcept
{
    for (const char c : shortDateFormat) {
        switch (c) {
        case 'd': case 'D': return TFieldOrder::DayMonthYear;
        case 'e': case 'E': case 'y': case 'Y': return TFieldOrder::YearMonthDay;
        case 'm': case 'M': return TFieldOrder::MonthDayYear;
        default: break;
        }
    }
    return TFieldOrder::MonthDayYear;
}

struct TDateNumber {
    std::int32_t Value = 0;   // 0..9999
    std::int32_t Digits = 0;  // leading zeros included
};

// Moves forward through a date text; never backs up.
class TDateTextReader {
public:
    TDateTextReader(std::string_view text, char separator) noexcept
        : FText(text), FSeparator(separator) {}

    void SkipBlanks() noexcept
    {
        while (FPos < FText.size() && FText[FPos] == ' ') ++FPos;
    }

    bool SkipSeparator() noexcept
    {
        SkipBlanks();
        if (FPos < FText.size() && FText[FPos] == FSeparator) {
            ++FPos;
            return true;
        }
        return false;
    }

    // Digits are taken while the value so far is below 1000, so a number
    // of up to four digits is always read whole and the value stays below
    // 10000; a fifth digit is left over and fails the next step.
    bool ReadNumber(TDateNumber& number) noexcept
    {
        SkipBlanks();
        number = {};
        while (FPos < FText.size() && FText[FPos] >= '0' && FText[FPos] <= '9' && number.Value < 1000) {
            number.Value = number.Value * 10 + (FText[FPos] - '0');
            ++number.Digits;
            ++FPos;
        }
        return number.Digits > 0;
    }

    bool AtEnd() const noexcept { return FPos == FText.size(); }

private:
    std::string_view FText;
    char FSeparator;
    std::size_t FPos = 0;
};

// Collects the written pieces in a buffer of its own and makes the string
// once at the end: a date text costs one string construction, no more.
class TFormattedText {
public:
    void Put(std::string_view part)
    {
        if (FSize + part.size() > FBuffer.size()) Spill();
        if (part.size() > FBuffer.size()) {
            FSpilled += part;
            return;
        }
        for (const char c : part) FBuffer[FSize++] = c;
    }

    void PutPadded(std::int64_t value, std::size_t width)
    {
        const TDecimalText digits(value);
        for (std::size_t n = digits.View().size(); n < width; ++n) Put("0");
        Put(digits.View());
    }

    std::string Take()
    {
        if (FSpilled.empty()) return std::string(FBuffer.data(), FSize);
        Spill();
        return std::move(FSpilled);
    }

private:
    void Spill()
    {
        FSpilled.append(FBuffer.data(), FSize);
        FSize = 0;
    }

    std::array<char, 32> FBuffer{};
    std::size_t FSize = 0;
    std::string FSpilled;
};

char LowerAscii(char c) noexcept
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

bool TryReadCalendarDate(std::string_view text, int currentYear, const TShortDateSettings& settings,
                         daynumber::TCalendarDate& date) noexcept
{
    TDateTextReader reader(text, settings.DateSeparator);
    TDateNumber first, second, third;
    if (!reader.ReadNumber(first) || !reader.SkipSeparator() || !reader.ReadNumber(second) ||
        !reader.SkipSeparator() || !reader.ReadNumber(third)) {
        return false;
    }

    TDateNumber year, month, day;
    switch (FieldOrderOf(settings.ShortDateFormat)) {
    case TFieldOrder::YearMonthDay: year = first; month = second; day = third; break;
    case TFieldOrder::DayMonthYear: day = first; month = second; year = third; break;
    case TFieldOrder::MonthDayYear: month = first; day = second; year = third; break;
    }

    // One or two digits: the century of the current year, no sliding window.
    // Computed in 64 bits so that no current year can overflow it.
    std::int64_t fullYear = year.Value;
    if (year.Digits <= 2) fullYear += std::int64_t{currentYear} / 100 * 100;

    reader.SkipSeparator();  // one trailing separator is allowed
    reader.SkipBlanks();

    if (fullYear < daynumber::FirstYear || fullYear > daynumber::LastYear ||
        !daynumber::IsValidDate(static_cast<std::int32_t>(fullYear), month.Value, day.Value) ||
        !reader.AtEnd()) {
        return false;
    }
    date = {static_cast<std::int32_t>(fullYear), month.Value, day.Value};
    return true;
}

bool TryReadDayNumber(std::string_view text, int currentYear, const TShortDateSettings& settings,
                      std::int32_t& dayNumber) noexcept
{
    daynumber::TCalendarDate date;
    if (!TryReadCalendarDate(text, currentYear, settings, date)) return false;
    dayNumber = daynumber::DayNumberOf(date.Year, date.Month, date.Day);
    return true;
}

TDateTime ReadDateText(std::string_view text, int currentYear, const TShortDateSettings& settings)
{
    std::int32_t dayNumber = 0;
    if (!TryReadDayNumber(text, currentYear, settings, dayNumber)) ThrowNotADate(text);
    return dayNumber - daynumber::DateTimeEpoch;
}

std::string FormatDateText(std::string_view format, TDateTime value, const TShortDateSettings& settings)
{
    // Day numbers of 0 or less have no date and are written with zeros.
    const daynumber::TCalendarDate date = daynumber::CalendarDateOf(ToDayStamp(value).DayNumber);
    TFormattedText text;
    std::size_t pos = 0;
    while (pos < format.size()) {
        const char c = format[pos];
        const char letter = LowerAscii(c);
        if (letter == 'y' || letter == 'm' || letter == 'd') {
            std::size_t run = 1;
            while (pos + run < format.size() && LowerAscii(format[pos + run]) == letter) ++run;
            pos += run;
            if (letter == 'y') {
                if (run >= 3) text.PutPadded(date.Year, 4);
                else text.PutPadded(date.Year % 100, 2);
            } else {
                text.PutPadded(letter == 'm' ? date.Month : date.Day, run >= 2 ? 2 : 1);
            }
        } else if (c == '/') {
            text.Put(std::string_view(&settings.DateSeparator, 1));
            ++pos;
        } else if (c == '"' || c == '\'') {
            // Quoted text is written as it stands, without its quotes.
            const std::size_t close = format.find(c, pos + 1);
            const std::size_t end = close == std::string_view::npos ? format.size() : close;
            text.Put(format.substr(pos + 1, end - pos - 1));
            pos = close == std::string_view::npos ? end : close + 1;
        } else {
            text.Put(format.substr(pos, 1));
            ++pos;
        }
    }
    return text.Take();
}
