// Every day of the years 1 to 9999 against the standard library's calendar:
// day numbers, day stamps, date texts and both conversions.
#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "DateTestSupport.h"
#include "SweepDifferences.h"

#include "date/DateTime.h"
#include "date/DayNumber.h"
#include "date/OrdinalConversion.h"

namespace {

using namespace std::chrono;

// 0001/01/01 is day 1, so 1970/01/01 (day 0 of sys_days) is day 719163.
constexpr int UnixEpochDayNumber = 719163;

const sys_days FirstDay{year{1} / January / 1};
const sys_days LastDay{year{9999} / December / 31};

// Shifts the days since 1970/01/01 to the numbering under test: 2000/01/01 is 10957 days after it,
// so 10957 + 719163 = 730120.
int DayNumberOf(sys_days day) { return static_cast<int>(day.time_since_epoch().count()) + UnixEpochDayNumber; }

// Texts written by hand, so that the expected side neither shares code with
// the side under test nor spends the sweep's time in snprintf.
class TText {
public:
    // Appends value in decimal, filled with zeros on the left up to width. A longer value is
    // written whole, so year 10000 with width 4 keeps five digits. The value must not be negative,
    // since its remainders would not give digit characters.
    TText& Digits(int value, int width)
    {
        char reversed[12];
        int count = 0;
        // The digits come out last first: 45 is stored as 5, 4. The body runs at least once so
        // that 0 still gives one digit.
        do {
            reversed[count++] = static_cast<char>('0' + value % 10);
            value /= 10;
        } while (value > 0);
        // Lowers width until it meets the count of digits: 45 with width 3 gets one zero and
        // becomes 045.
        for (; count < width; --width) FChars[FSize++] = '0';
        while (count > 0) FChars[FSize++] = reversed[--count];
        return *this;
    }
    TText& Char(char c)
    {
        FChars[FSize++] = c;
        return *this;
    }
    // Points into this object, so the view holds only as long as the TText does. A temporary lasts
    // to the end of its full expression, which is enough for the comparisons below.
    std::string_view View() const { return {FChars, FSize}; }
    std::string String() const { return std::string(View()); }

private:
    // Appending checks no bounds, so a chain of calls must stay within 32 characters. The longest
    // text built here, a date with a five-digit year, takes 11.
    char FChars[32] = {};
    std::size_t FSize = 0;
};

TText DateText(const year_month_day& date)
{
    return TText().Digits(YearOf(date), 4).Char('/').Digits(MonthOf(date), 2).Char('/').Digits(DayOf(date), 2);
}

TEST(ChronoSweep, DayNumbersAndDayStampsOfEveryDay)
{
    TDifferences differences;
    for (sys_days day = FirstDay; day <= LastDay; day += days{1}) {
        const year_month_day date{day};
        const int number = DayNumberOf(day);
        // 693594 is the day number of 1899/12/30, the day a TDateTime counts from: 2000/01/01
        // gives 730120 - 693594 = 36526.
        const TDateTime value = number - 693594;
        const TDayStamp stamp = ToDayStamp(value);
        // Encoding, decoding and both directions of the day stamp are each compared with the
        // expected number, not with one another, so two errors that cancel out would still show.
        const bool same = daynumber::DayNumberOf(YearOf(date), MonthOf(date), DayOf(date)) == number &&
                          daynumber::CalendarDateOf(number) ==
                              daynumber::TCalendarDate{YearOf(date), MonthOf(date), DayOf(date)} &&
                          stamp.DayNumber == number && stamp.TimeOfDay == 0 &&
                          FromDayStamp(TDayStamp{0, number}) == value;
        // Report decides whether the sweep goes on after a difference; false ends the test early.
        if (!same && !differences.Report("day " + DateText(date).String())) return;
    }
}

TEST(ChronoSweep, DayNumbersDecodePast9999)
{
    TDifferences differences;
    // Starts on the last four-digit day to cross the boundary itself, and ends on 10008/03/18.
    for (sys_days day = LastDay; day <= LastDay + days{3000}; day += days{1}) {
        const year_month_day date{day};
        const bool same =
            daynumber::CalendarDateOf(DayNumberOf(day)) ==
                daynumber::TCalendarDate{YearOf(date), MonthOf(date), DayOf(date)} &&
            FormatDateText("yyyy/mm/dd", DayNumberOf(day) - 693594) == DateText(date).View();
        if (!same && !differences.Report("day " + DateText(date).String())) return;
    }
}

TEST(ChronoSweep, DateTextsOfEveryDayRoundTrip)
{
    TDifferences differences;
    for (sys_days day = FirstDay; day <= LastDay; day += days{1}) {
        const year_month_day date{day};
        const TText text = DateText(date);
        const TDateTime value = DayNumberOf(day) - 693594;
        // The text has a four-digit year even for year 1, written 0001, so the current year 1999
        // must not change what is read back.
        const bool same = FormatDateText("yyyy/mm/dd", value) == text.View() && ReadDateText(text.View(), 1999) == value;
        if (!same && !differences.Report("text " + text.String())) return;
    }
}

// YYYYDDD and YYYYMMDD of every day. A YYYYDDD year below 100 goes through
// a number and lands in the current century (1999: the 1900s).
TEST(ChronoSweep, BothConversionsOfEveryDay)
{
    TDifferences differences;
    for (sys_days day = FirstDay; day <= LastDay; day += days{1}) {
        const year_month_day date{day};
        const int y = YearOf(date);
        // January 1 is day 1, hence the added one; December 31 comes to 365, or 366 in a leap
        // year.
        const int dayOfYear = static_cast<int>((day - sys_days{date.year() / January / 1}).count()) + 1;
        const TText ordinal = TText().Digits(y, 4).Digits(dayOfYear, 3);
        const TText calendar = TText().Digits(y, 4).Digits(MonthOf(date), 2).Digits(DayOf(date), 2);
        // Year 45 is expected as 1945 with the same day count. The years 1 to 99 and 1901 to 1999
        // have their leap years at the same places, so day 366 of year 4 becomes December 31 of
        // 1904.
        const year_month_day ordinalDate =
            y >= 100 ? date : year_month_day{sys_days{year{1900 + y} / January / 1} + days{dayOfYear - 1}};
        // The day of the year is expected without leading zeros, so width 1 is used here while the
        // entry itself has three digits.
        const bool same = OrdinalToCalendarText(ordinal.View(), true, 1999) == DateText(ordinalDate).View() &&
                          CalendarToDayOfYearText(calendar.View(), true, 1999) == TText().Digits(dayOfYear, 1).View();
        if (!same && !differences.Report(ordinal.String() + " " + calendar.String())) return;
    }
}

// Every day of the years 1951 to 2050 in the two-digit forms, mark on: the
// century window of the mark and the current century together cover them.
TEST(ChronoSweep, TwoDigitFormsOfTheMarksHundredYears)
{
    TDifferences differences;
    for (sys_days day = sys_days{year{1951} / January / 1}; day <= sys_days{year{2050} / December / 31};
         day += days{1}) {
        const year_month_day date{day};
        // The hundred years give each value 00 to 99 once, so every entry has a single expected
        // year: with the mark on, 50 is 2050, while 51 takes the century of 1999 and is 1951.
        const int yy = YearOf(date) % 100;
        const int dayOfYear = static_cast<int>((day - sys_days{date.year() / January / 1}).count()) + 1;
        const TText ordinal = TText().Digits(yy, 2).Digits(dayOfYear, 3);
        const TText calendar = TText().Digits(yy, 2).Digits(MonthOf(date), 2).Digits(DayOf(date), 2);
        const bool same = OrdinalToCalendarText(ordinal.View(), true, 1999) == DateText(date).View() &&
                          CalendarToDayOfYearText(calendar.View(), true, 1999) == TText().Digits(dayOfYear, 1).View();
        if (!same && !differences.Report(DateText(date).String())) return;
    }
}

// Every day count 000..999 after January 1 of a few years, unbounded by the
// year's length.
TEST(ChronoSweep, EveryDayCountOfAnOrdinal)
{
    TDifferences differences;
    // The years start at 100, the lowest that keeps its own century in this form. 1900 is a common
    // year and 2000 a leap year, and the high counts of 9999 run into five-digit years.
    for (const int y : {100, 1899, 1900, 1999, 2000, 2096, 9999}) {
        for (int count = 0; count <= 999; ++count) {
            const TText ordinal = TText().Digits(y, 4).Digits(count, 3);
            // Count 0 is December 31 of the year before, and count 999 lies 998 days after January
            // 1: 1999999 gives 2001/09/25.
            const year_month_day expected{sys_days{year{y} / January / 1} + days{count - 1}};
            if (OrdinalToCalendarText(ordinal.View(), false, 1999) != DateText(expected).View() &&
                !differences.Report(ordinal.String())) {
                return;
            }
        }
    }
}

}  // namespace
