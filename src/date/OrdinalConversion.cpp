// The two conversions of the entry field, step by step through the date and
// number routines. Texts are built in fixed buffers, and a refused text is
// reported in the result: a conversion touches neither the heap nor the
// exception machinery until its caller asks for a string or an exception.
#include "OrdinalConversion.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "ConvertErrors.h"
#include "DateTime.h"
#include "DayNumber.h"
#include "ShortText.h"
#include "TwoDigitYear.h"
#include "base/Utf8.h"

namespace {

// Longest built text: an 11-character year or four pasted characters of up
// to four bytes each, two 2-character groups and two separators.
using TBuiltText = TShortText<48>;
using TResultText = TShortText<16>;

// Dates are always read year first with "/", whatever the user's settings.
const TShortDateSettings& YearFirstSettings()
{
    static const TShortDateSettings settings;
    return settings;
}

// The entry's characters: an entry of ASCII alone, as every typed one is,
// is cut by bytes; any other by its UTF-8 characters.
class TEntryText {
public:
    explicit TEntryText(std::string_view entry) noexcept
        : FEntry(entry), FAscii(IsAscii(entry)), FLength(FAscii ? entry.size() : CharacterCount(entry))
    {
    }

    std::size_t Length() const noexcept { return FLength; }

    // Characters first..first+count-1 (counted from 1), cut short where the
    // entry ends, so that no entry length can read past it.
    std::string_view Group(std::size_t first, std::size_t count) const noexcept
    {
        if (!FAscii) return CharacterGroup(FEntry, first, count);
        if (first > FEntry.size()) return {};
        return FEntry.substr(first - 1, count);
    }

private:
    static bool IsAscii(std::string_view text) noexcept
    {
        for (const char c : text) {
            if (static_cast<unsigned char>(c) >= 0x80) return false;
        }
        return true;
    }

    std::string_view FEntry;
    bool FAscii;
    std::size_t FLength;
};

char SeparatorOf(TResultStyle style) noexcept
{
    return style == TResultStyle::Iso ? '-' : '/';
}

}  // namespace

TConversion::TConversion(TConversionError error, std::string_view text) noexcept : FError(error)
{
    // Only an entry far longer than the field's eight characters is cut,
    // and then between two characters.
    if (text.size() > FChars.size()) {
        std::size_t end = FChars.size();
        while (end > 0 && IsContinuationByte(text[end])) --end;
        text = text.substr(0, end);
    }
    for (const char c : text) FChars[FSize++] = c;
}

std::string TConversion::Message() const
{
    switch (FError) {
    case TConversionError::NotAnInteger: return NotAnIntegerMessage(Text());
    case TConversionError::NotADate: return NotADateMessage(Text());
    case TConversionError::None: break;
    }
    return {};
}

std::string TConversion::TextOrThrow() const
{
    switch (FError) {
    case TConversionError::NotAnInteger: ThrowNotAnInteger(Text());
    case TConversionError::NotADate: ThrowNotADate(Text());
    case TConversionError::None: break;
    }
    return std::string(Text());
}

TEntryForm EntryFormOf(std::string_view entry) noexcept
{
    switch (TEntryText(entry).Length()) {
    case 5: case 7: return TEntryForm::OrdinalDate;
    case 6: case 8: return TEntryForm::CalendarDate;
    default: return TEntryForm::None;
    }
}

TConversion ConvertOrdinalDate(std::string_view entry, const TConversionOptions& options) noexcept
{
    // The year group is read before the day group, so a bad year is the one
    // named when both are bad.
    const TEntryText text(entry);
    const bool twoDigitYear = text.Length() == 5;
    const std::string_view yearGroup = twoDigitYear ? text.Group(1, 2) : text.Group(1, 4);
    std::int32_t year = 0;
    if (!TryReadIntegerText(yearGroup, year)) return TConversion::Failure(TConversionError::NotAnInteger, yearGroup);
    if (twoDigitYear) year = twodigityear::YearOf(year, options.TwoDigitYearIsY2K);
    const std::string_view dayGroup = twoDigitYear ? text.Group(3, 3) : text.Group(5, 3);
    std::int32_t dayOfYear = 0;
    if (!TryReadIntegerText(dayGroup, dayOfYear)) return TConversion::Failure(TConversionError::NotAnInteger, dayGroup);

    // The year goes through a number, so its leading zeros are gone: 0099
    // becomes "99/1/1", a year of the current century.
    TBuiltText january;
    january.AppendPadded(year, 1);
    january += "/1/1";
    daynumber::TCalendarDate read;
    if (!TryReadCalendarDate(january.View(), options.CurrentYear, YearFirstSettings(), read)) {
        return TConversion::Failure(TConversionError::NotADate, january.View());
    }
    if (options.Strict && (dayOfYear < 1 || dayOfYear > daynumber::DaysInYear(read.Year))) {
        return TConversion::Failure(TConversionError::NotADate, entry);
    }

    // The day group has at most three characters, so dayOfYear lies in
    // -99..999 and the day number stays far inside 32 bits. There is no day
    // before 0001/01/01: day 000 of the year 1 is not a date.
    const std::int32_t dayNumber = daynumber::DayNumberOf(read.Year, 1, 1) + dayOfYear - 1;
    if (dayNumber < 1) return TConversion::Failure(TConversionError::NotADate, entry);
    const daynumber::TCalendarDate date = daynumber::CalendarDateOf(dayNumber);
    const char separator[] = {SeparatorOf(options.Style), '\0'};
    TResultText result;
    result.AppendPadded(date.Year, 4);
    result += separator;
    result.AppendPadded(date.Month, 2);
    result += separator;
    result.AppendPadded(date.Day, 2);
    return TConversion::Result(result.View());
}

TConversion ConvertCalendarDate(std::string_view entry, const TConversionOptions& options) noexcept
{
    const TEntryText text(entry);
    TBuiltText date;
    TBuiltText january;
    if (text.Length() == 6) {
        const std::string_view yearGroup = text.Group(1, 2);
        std::int32_t year = 0;
        if (!TryReadIntegerText(yearGroup, year)) return TConversion::Failure(TConversionError::NotAnInteger, yearGroup);
        const TDecimalText yearText(twodigityear::YearOf(year, options.TwoDigitYearIsY2K));
        date += yearText.View();
        date += "/";
        date += text.Group(3, 2);
        date += "/";
        date += text.Group(5, 2);
        january += yearText.View();
    } else {
        // The four typed year characters as they stand: 0099 is the year 99.
        date += text.Group(1, 4);
        date += "/";
        date += text.Group(5, 2);
        date += "/";
        date += text.Group(7, 2);
        january += text.Group(1, 4);
    }
    january += "/1/1";

    // For typed digits the January text is accepted whenever the date text
    // is; pasted characters in the year group can make it differ.
    daynumber::TCalendarDate read;
    std::int32_t januaryDay = 0;
    if (!TryReadCalendarDate(date.View(), options.CurrentYear, YearFirstSettings(), read)) {
        return TConversion::Failure(TConversionError::NotADate, date.View());
    }
    if (!TryReadDayNumber(january.View(), options.CurrentYear, YearFirstSettings(), januaryDay)) {
        return TConversion::Failure(TConversionError::NotADate, january.View());
    }
    const std::int32_t dayOfYear = daynumber::DayNumberOf(read.Year, read.Month, read.Day) - januaryDay + 1;

    TResultText result;
    if (options.Style == TResultStyle::Iso) {
        result.AppendPadded(read.Year, 4);
        result += "-";
        result.AppendPadded(dayOfYear, 3);
    } else {
        result.AppendPadded(dayOfYear, 1);
    }
    return TConversion::Result(result.View());
}

std::string OrdinalToCalendarText(std::string_view entry, bool twoDigitYearIsY2K, int currentYear)
{
    return ConvertOrdinalDate(entry, {twoDigitYearIsY2K, currentYear}).TextOrThrow();
}

std::string CalendarToDayOfYearText(std::string_view entry, bool twoDigitYearIsY2K, int currentYear)
{
    return ConvertCalendarDate(entry, {twoDigitYearIsY2K, currentYear}).TextOrThrow();
}
