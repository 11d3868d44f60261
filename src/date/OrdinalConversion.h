// The two conversions of the entry field's digits, shared by the window and
// the command line: which one an entry asks for, and the conversions
// themselves, reported without exceptions or heap so that a filter can run
// millions of them. The window's forms return the label text and throw
// EConvertError.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// The conversion an entry asks for, by its length in characters.
enum class TEntryForm {
    OrdinalDate,   // 5 (YYDDD) or 7 (YYYYDDD): to the calendar date
    CalendarDate,  // 6 (YYMMDD) or 8 (YYYYMMDD): to the day of the year
    None,          // any other length: the window only beeps
};

TEntryForm EntryFormOf(std::string_view entry) noexcept;

enum class TResultStyle {
    Label,  // as the label shows it: "1999/12/31", "365"
    Iso,    // ISO 8601: "1999-12-31", the ordinal date "1999-365"
};

struct TConversionOptions {
    // The " 00-50 is Y2K" option: two-digit years 00..50 mean 2000..2050.
    bool TwoDigitYearIsY2K = true;
    // The year whose century the other two-digit years take.
    int CurrentYear = 0;
    // Refuse day 000 and days past the end of the year instead of rolling over.
    bool Strict = false;
    TResultStyle Style = TResultStyle::Label;
};

enum class TConversionError { None, NotAnInteger, NotADate };

// The outcome of one conversion: its result, or its error and the text that
// the error names.
class TConversion {
public:
    static TConversion Result(std::string_view text) noexcept { return {TConversionError::None, text}; }
    static TConversion Failure(TConversionError error, std::string_view named) noexcept { return {error, named}; }

    bool Succeeded() const noexcept { return FError == TConversionError::None; }
    TConversionError Error() const noexcept { return FError; }
    // The result text; after a failure, the text that the error names.
    std::string_view Text() const noexcept { return {FChars.data(), FSize}; }
    // The error's message: "'99/02/30' は日付ではありません".
    std::string Message() const;
    // The result, or EConvertError with the message.
    std::string TextOrThrow() const;

private:
    TConversion(TConversionError error, std::string_view text) noexcept;

    TConversionError FError;
    // Results have at most 11 characters; built date texts at most 48.
    std::array<char, 64> FChars{};
    std::size_t FSize = 0;
};

// 5 characters (YYDDD) or 7 (YYYYDDD; any length but 5 is read so) to the
// calendar date.
TConversion ConvertOrdinalDate(std::string_view entry, const TConversionOptions& options) noexcept;

// 6 characters (YYMMDD) or 8 (YYYYMMDD; any length but 6 is read so) to the
// day of the year.
TConversion ConvertCalendarDate(std::string_view entry, const TConversionOptions& options) noexcept;

// The label's texts: "yyyy/mm/dd" and "1".."366". Both throw EConvertError.
std::string OrdinalToCalendarText(std::string_view entry, bool twoDigitYearIsY2K, int currentYear);
std::string CalendarToDayOfYearText(std::string_view entry, bool twoDigitYearIsY2K, int currentYear);
