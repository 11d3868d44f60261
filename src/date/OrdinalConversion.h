// The two conversions of the entry field's digits, as pure functions: the
// text they return is what the label shows. Both throw EConvertError.
#pragma once

#include <string>
#include <string_view>

// 5 characters (YYDDD) or 7 (YYYYDDD) to "yyyy/mm/dd".
// twoDigitYearIsY2K: a two-digit year 00..50 means 2000..2050.
std::string OrdinalToCalendarText(std::string_view entry, bool twoDigitYearIsY2K, int currentYear);

// 6 characters (YYMMDD) or 8 (YYYYMMDD) to the day of the year, "1".."366".
std::string CalendarToDayOfYearText(std::string_view entry, bool twoDigitYearIsY2K, int currentYear);
