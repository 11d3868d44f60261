// Date values, day stamps and the texts of dates and integers.
// Portable: no Windows header, so it is built and tested natively as well.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Clock.h"
#include "DayNumber.h"

// Days since 1899/12/30; the fraction is the time of day. In this program
// every value is a whole day.
using TDateTime = double;

// Day number counts 0001/01/01 as day 1 (Gregorian calendar throughout);
// 2000/01/01 is day 730120.
struct TDayStamp {
    std::int32_t TimeOfDay = 0;  // milliseconds since midnight
    std::int32_t DayNumber = 0;
};

// The separator and the field order used to read and write date texts.
// The program always uses the defaults ("/", year first), whatever the
// user's regional settings say.
struct TShortDateSettings {
    char DateSeparator = '/';
    std::string ShortDateFormat = "yyyy/mm/dd";
};

// Today's date from the clock, as a whole day. Throws EConvertError
// "日付に変換できない値が渡されました" when the clock's date cannot be represented.
TDateTime TodaysDate(const TClock& clock = SystemClock());

TDayStamp ToDayStamp(TDateTime value);
TDateTime FromDayStamp(const TDayStamp& stamp);

// Reads "y/m/d" (field order and separator from settings). One- and
// two-digit years are placed in the century of currentYear.
// Throws EConvertError "'%s' は日付ではありません".
TDateTime ReadDateText(std::string_view text, int currentYear,
                       const TShortDateSettings& settings = TShortDateSettings{});

// ReadDateText without the exception, for callers that report a refused text
// themselves: false where ReadDateText throws, else the date's day number.
bool TryReadDayNumber(std::string_view text, int currentYear, const TShortDateSettings& settings,
                      std::int32_t& dayNumber) noexcept;
// The same, giving the date that the text names (its year in 1..9999).
bool TryReadCalendarDate(std::string_view text, int currentYear, const TShortDateSettings& settings,
                         daynumber::TCalendarDate& date) noexcept;

// Writes a date by a format of y, m, d runs and "/" (the settings' separator).
std::string FormatDateText(std::string_view format, TDateTime value,
                           const TShortDateSettings& settings = TShortDateSettings{});

// Decimal with optional sign, or hexadecimal after $, x, X, 0x, 0X.
// Throws EConvertError "'%s' は整数ではありません".
std::int32_t ReadIntegerText(std::string_view text);

// ReadIntegerText without the exception: false where it throws.
bool TryReadIntegerText(std::string_view text, std::int32_t& value) noexcept;

// "%i": minus sign for negative values, no leading zeros.
std::string IntegerText(std::int32_t value);
