// The two conversions of the entry field, step by step through the date and
// number routines. Texts are built in fixed buffers: a successful conversion
// allocates nothing but its result.
#include "OrdinalConversion.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "DateTime.h"
#include "DecimalText.h"
#include "base/Utf8.h"

namespace {

// Longest built text: an 11-character year or four pasted characters of up
// to four bytes each, two 2-character groups and two separators.
class TBuiltText {
public:
    TBuiltText& operator+=(std::string_view part) noexcept
    {
        for (const char c : part) {
            if (FSize < FChars.size()) FChars[FSize++] = c;
        }
        return *this;
    }
    std::string_view View() const noexcept { return {FChars.data(), FSize}; }

private:
    std::array<char, 48> FChars{};
    std::size_t FSize = 0;
};

// Characters first..first+count-1 (counted from 1) of the entry, cut short
// where the entry ends, so that no entry length can read past it.
std::string_view Group(std::string_view entry, std::size_t first, std::size_t count) noexcept
{
    return CharacterGroup(entry, first, count);
}

// With the Y2K mark, two-digit years 00..50 are 2000..2050; other years
// are left to ReadDateText, which puts one or two digits in the current
// century.
std::int32_t TwoDigitYear(std::string_view yearGroup, bool twoDigitYearIsY2K)
{
    const std::int32_t year = ReadIntegerText(yearGroup);
    return twoDigitYearIsY2K && year <= 50 ? year + 2000 : year;
}

std::int32_t DayNumberOfText(std::string_view dateText, int currentYear)
{
    return ToDayStamp(ReadDateText(dateText, currentYear)).DayNumber;
}

}  // namespace

std::string OrdinalToCalendarText(std::string_view entry, bool twoDigitYearIsY2K, int currentYear)
{
    // The year group is read before the day group, so a bad year is the one
    // named when both are bad.
    std::int32_t year = 0;
    std::int32_t dayOfYear = 0;
    if (CharacterCount(entry) == 5) {
        year = TwoDigitYear(Group(entry, 1, 2), twoDigitYearIsY2K);
        dayOfYear = ReadIntegerText(Group(entry, 3, 3));
    } else {
        year = ReadIntegerText(Group(entry, 1, 4));
        dayOfYear = ReadIntegerText(Group(entry, 5, 3));
    }

    // The year goes through a number, so its leading zeros are gone: 0099
    // becomes "99/1/1", a year of the current century.
    TBuiltText january;
    january += TDecimalText(year).View();
    january += "/1/1";
    TDayStamp stamp = ToDayStamp(ReadDateText(january.View(), currentYear));
    // The day group has at most three characters, so dayOfYear lies in
    // -99..999 and the day number stays far inside 32 bits.
    stamp.DayNumber += dayOfYear - 1;
    return FormatDateText("yyyy/mm/dd", FromDayStamp(stamp));
}

std::string CalendarToDayOfYearText(std::string_view entry, bool twoDigitYearIsY2K, int currentYear)
{
    TBuiltText date;
    TBuiltText january;
    if (CharacterCount(entry) == 6) {
        const TDecimalText year(TwoDigitYear(Group(entry, 1, 2), twoDigitYearIsY2K));
        date += year.View();
        date += "/";
        date += Group(entry, 3, 2);
        date += "/";
        date += Group(entry, 5, 2);
        january += year.View();
    } else {
        // The four typed year characters as they stand: 0099 is the year 99.
        date += Group(entry, 1, 4);
        date += "/";
        date += Group(entry, 5, 2);
        date += "/";
        date += Group(entry, 7, 2);
        january += Group(entry, 1, 4);
    }
    january += "/1/1";

    const std::int32_t dateDay = DayNumberOfText(date.View(), currentYear);
    const std::int32_t januaryDay = DayNumberOfText(january.View(), currentYear);
    return IntegerText(dateDay - januaryDay + 1);
}
