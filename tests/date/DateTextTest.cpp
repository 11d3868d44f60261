/*
 * Checks reading a date text into a TDateTime and writing one back, under the default and under
 * other short date settings. Expected values come from DateValueOf, which uses the standard
 * library's calendar, and expected refusals from the message that ConvertErrorOf catches. The
 * reading tests cover the century of short years, refusals and field order; the writing tests
 * cover the letter runs, the separator and days outside the four-digit years. The current year is
 * passed in, so no result depends on the system clock.
 */
#include <string>

#include <gtest/gtest.h>

#include "DateTestSupport.h"
#include "date/DateTime.h"

namespace {

// Year, month and day as DateValueOf takes them; they must form a real date, as nothing checks
// them on the way.
struct TYmd {
    int Year;
    unsigned Month;
    unsigned Day;
};

TEST(ReadDateText, ReadsYearFirstTextsWhateverTheLocalYear)
{
    // Three or more year digits are taken at their value, leading zeros included, so 0099 is year
    // 99. Spaces around fields and a single separator at the end are accepted.
    const struct {
        const char* Text;
        TYmd Date;
    } cases[] = {
        {"2000/1/1", {2000, 1, 1}},
        {"2000/02/29", {2000, 2, 29}},
        {"100/1/1", {100, 1, 1}},
        {"0099/12/31", {99, 12, 31}},
        {"099/12/31", {99, 12, 31}},  // three digits are taken at their value
        {"1000/1/1", {1000, 1, 1}},
        {"9999/12/31", {9999, 12, 31}},
        {"0001/01/01", {1, 1, 1}},
        {"1996/2/29", {1996, 2, 29}},
        {" 2000 / 1 / 1", {2000, 1, 1}},
        {"2000/1/1/", {2000, 1, 1}},
        {"2000/1/1  ", {2000, 1, 1}},
        {"2000/1/1 / ", {2000, 1, 1}},
        {"2000/0001/0001", {2000, 1, 1}},
        {"00002000/1/1", {2000, 1, 1}},  // leading zeros do not end a number
    };
    // Two current years from different centuries show that these texts do not depend on it.
    for (const int currentYear : {1999, 2024}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.Text) + " in " + std::to_string(currentYear));
            EXPECT_EQ(ReadDateText(c.Text, currentYear), DateValueOf(c.Date.Year, c.Date.Month, c.Date.Day));
        }
    }
    // A number written out, so that at least one expected value does not come from DateValueOf.
    EXPECT_EQ(ReadDateText("2000/1/1", 1999), 36526.0);
}

TEST(ReadDateText, PutsOneAndTwoDigitYearsInTheCurrentCentury)
{
    // The current year gives only its century, and the digits are added to it: 5 in 150 is 100 + 5
    // = 105, and 12 in 9999 is 9912. There is no nearest-year rule, so 99 in 2024 is 2099 and not
    // 1999.
    const struct {
        const char* Text;
        int CurrentYear;
        TYmd Date;
    } cases[] = {
        {"99/1/1", 1999, {1999, 1, 1}},
        {"99/1/1", 2024, {2099, 1, 1}},
        {"0/1/1", 1999, {1900, 1, 1}},
        {"0/1/1", 2024, {2000, 1, 1}},
        {"00/2/29", 2024, {2000, 2, 29}},
        {"51/1/1", 1999, {1951, 1, 1}},
        {"5/6/7", 150, {105, 6, 7}},
        {"12/3/4", 9999, {9912, 3, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Text) + " in " + std::to_string(c.CurrentYear));
        EXPECT_EQ(ReadDateText(c.Text, c.CurrentYear), DateValueOf(c.Date.Year, c.Date.Month, c.Date.Day));
    }
}

TEST(ReadDateText, RefusesWhatIsNoDateNamingTheWholeText)
{
    // First come days and months the calendar lacks and years above 9999, then malformed texts:
    // missing or empty fields, a second separator at the end, signs, and other characters before
    // or after the date.
    const char* const refused[] = {
        "1900/02/29", "2001/02/29", "2000/13/1", "2000/12/32", "2000/1/0", "0000/01/01",
        "2000/0/1", "2000/4/31", "10000/1/1", "12345/1/1",
        "2000/1/1x", "2000//1", "2000/1", "2000", "", " ", "/", "2000/1/1//", "2000/1/1 x",
        "-1/1/1", "2000-1-1", "a2000/1/1", "2000/1/+1", "2000/ /1",
    };
    for (const int currentYear : {1999, 2024}) {
        for (const char* text : refused) {
            SCOPED_TRACE(std::string(text) + " in " + std::to_string(currentYear));
            // The message must quote the text as it was given, spaces included, not the field that
            // failed.
            EXPECT_EQ(ConvertErrorOf([&] { ReadDateText(text, currentYear); }), NotADate(text));
        }
    }
    // Spells the message out in full, so that the helper NotADate is itself checked once.
    EXPECT_EQ(ConvertErrorOf([] { ReadDateText("1999/02/30", 1999); }), "'1999/02/30' は日付ではありません");
    // Year 0 of the century: two digits in the first century are still year 0.
    EXPECT_EQ(ConvertErrorOf([] { ReadDateText("0/1/1", 50); }), NotADate("0/1/1"));
}

TEST(ReadDateText, TakesTheFieldOrderFromTheFirstDateLetterOfTheFormat)
{
    // The first d, m, y or e in the format, in either case, decides: d means day, month, year; m
    // means month, day, year; y or e means year first. The rest of the format does not matter, and
    // the text must use the case's own separator.
    const struct {
        const char* Format;
        char Separator;
        const char* Text;
        TYmd Date;
    } cases[] = {
        {"yyyy/mm/dd", '/', "2003/1/2", {2003, 1, 2}},
        {"YYYY/MM/DD", '/', "2003/1/2", {2003, 1, 2}},
        {"dd/mm/yyyy", '/', "1/2/2003", {2003, 2, 1}},
        {"D.M.Y", '.', "1.2.2003", {2003, 2, 1}},
        {"mm/dd/yyyy", '/', "1/2/2003", {2003, 1, 2}},
        {"m/d/yy", '/', "1/2/03", {2003, 1, 2}},
        {"M-d-y", '-', "1-2-2003", {2003, 1, 2}},
        {"ggee/mm/dd", '/', "2003/1/2", {2003, 1, 2}},  // e, the era year, counts as a year
        {"E/m/d", '/', "2003/1/2", {2003, 1, 2}},
        {"", '/', "1/2/2003", {2003, 1, 2}},            // no date letter: month first
        {"hh:nn:ss", '/', "1/2/2003", {2003, 1, 2}},
        {"ddd, mmmm yyyy", '/', "1/2/2003", {2003, 2, 1}},
        {"yyyy.mm.dd", '.', "2003.1.2.", {2003, 1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Format) + " " + c.Text);
        // The separator is set apart from the format; the reader does not take it from the
        // format's punctuation.
        const TShortDateSettings settings{c.Separator, c.Format};
        EXPECT_EQ(ReadDateText(c.Text, 2024, settings), DateValueOf(c.Date.Year, c.Date.Month, c.Date.Day));
    }
}

TEST(ReadDateText, RefusesOrMisreadsTheProgramsTextsUnderOtherSettings)
{
    const TShortDateSettings dayFirst{'/', "dd/mm/yyyy"};
    const TShortDateSettings monthFirst{'/', "m/d/yy"};
    const TShortDateSettings dots{'.', "yyyy.mm.dd"};
    // Day first takes 2000 as the day and month first takes it as the month, both out of range.
    // The third setting has the right order but does not accept the slash.
    EXPECT_EQ(ConvertErrorOf([&] { ReadDateText("2000/1/1", 1999, dayFirst); }), NotADate("2000/1/1"));
    EXPECT_EQ(ConvertErrorOf([&] { ReadDateText("2000/1/1", 1999, monthFirst); }), NotADate("2000/1/1"));
    EXPECT_EQ(ConvertErrorOf([&] { ReadDateText("2000/1/1", 1999, dots); }), NotADate("2000/1/1"));
    // A year-first text of two-digit fields is read as another date.
    EXPECT_EQ(ReadDateText("10/02/03", 2024, monthFirst), DateValueOf(2003, 10, 2));
    // The same text as above gives 10 as the day here and as the month there, and 03 becomes 2003
    // through the current year 2024.
    EXPECT_EQ(ReadDateText("10/02/03", 2024, dayFirst), DateValueOf(2003, 2, 10));
}

TEST(FormatDateText, WritesYearMonthAndDayRuns)
{
    // The length of a run sets the width. One or two y give the last two digits of the year, three
    // or more give at least four; one m or d is written without a leading zero, two with one. So
    // mdy for 2003/2/1 is 2, 1 and 03, joined to 2103. An unclosed quote runs to the end of the
    // format.
    const struct {
        const char* Format;
        TYmd Date;
        const char* Text;
    } cases[] = {
        {"yyyy/mm/dd", {2000, 2, 29}, "2000/02/29"},
        {"yyyy/mm/dd", {99, 12, 31}, "0099/12/31"},
        {"yyyy/mm/dd", {1, 1, 1}, "0001/01/01"},
        {"yyyy/mm/dd", {9999, 12, 31}, "9999/12/31"},
        {"YYYY/MM/DD", {1999, 9, 28}, "1999/09/28"},
        {"yyy/m/d", {2000, 2, 9}, "2000/2/9"},
        {"yy/m/d", {2000, 2, 9}, "00/2/9"},
        {"y/mm/dd", {1999, 12, 31}, "99/12/31"},
        {"yy", {5, 1, 1}, "05"},
        {"d.m.yyyy", {2003, 2, 1}, "1.2.2003"},
        {"dd-mm", {2003, 2, 1}, "01-02"},
        {"mdy", {2003, 2, 1}, "2103"},
        {"yyyy'y'mm\"m\"", {2003, 2, 1}, "2003y02m"},  // quoted text as it stands
        {"yyyy 'open", {2003, 2, 1}, "2003 open"},
        {"", {2003, 2, 1}, ""},
        {"hh:nn", {2003, 2, 1}, "hh:nn"},  // letters with no meaning here are copied
        {"yyyy/mm/dd yyyy/mm/dd yyyy/mm/dd yyyy/mm/dd", {2003, 2, 1},
         "2003/02/01 2003/02/01 2003/02/01 2003/02/01"},
        {"'a quoted text longer than any short date' d", {2003, 2, 1},
         "a quoted text longer than any short date 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Format);
        EXPECT_EQ(FormatDateText(c.Format, DateValueOf(c.Date.Year, c.Date.Month, c.Date.Day)), c.Text);
    }
}

TEST(FormatDateText, WritesYearsPast9999WithAllTheirDigits)
{
    // 9999/12/31 is day number 3652059, so this is the day after it. Subtracting 693594 turns it
    // into the TDateTime 2958466.
    const double day3652060 = 3652060 - 693594;
    EXPECT_EQ(FormatDateText("yyyy/mm/dd", day3652060), "10000/01/01");
    EXPECT_EQ(FormatDateText("yyyy/mm/dd", DateValueOf(10001, 9, 25)), "10001/09/25");
    // The short form keeps only the last two digits of a five-digit year: 10001 becomes 01.
    EXPECT_EQ(FormatDateText("yy/mm/dd", DateValueOf(10001, 9, 25)), "01/09/25");
}

TEST(FormatDateText, WritesTheSettingsSeparatorForSlash)
{
    const TShortDateSettings dashes{'-', "yyyy-mm-dd"};
    // Only the slash stands for the separator in a format; the dash and the dot in the next two
    // formats are copied as they are.
    EXPECT_EQ(FormatDateText("yyyy/mm/dd", DateValueOf(2000, 2, 29), dashes), "2000-02-29");
    EXPECT_EQ(FormatDateText("yyyy-mm-dd", DateValueOf(2000, 2, 29), dashes), "2000-02-29");
    EXPECT_EQ(FormatDateText("yyyy.mm.dd", DateValueOf(2000, 2, 29), dashes), "2000.02.29");
}

TEST(FormatDateText, WritesTheDayAndIgnoresTheTimeOfDay)
{
    // A fraction of .75 is six in the evening, still the same day.
    EXPECT_EQ(FormatDateText("yyyy/mm/dd", 36526.75), "2000/01/01");
    EXPECT_EQ(FormatDateText("yyyy/mm/dd", 0.0), "1899/12/30");
    EXPECT_EQ(FormatDateText("yyyy/mm/dd", -0.5), "1899/12/30");  // the day is taken toward zero
    // Cutting -1.5 toward zero gives -1, the day before 1899/12/30; rounding down would give
    // 1899/12/28.
    EXPECT_EQ(FormatDateText("yyyy/mm/dd", -1.5), "1899/12/29");
}

TEST(FormatDateText, WritesZerosForDaysBeforeTheFirstDate)
{
    // Day number 0 and below have no calendar date.
    EXPECT_EQ(FormatDateText("yyyy/mm/dd", -693594.0), "0000/00/00");
    // The zeros follow the run lengths like other values: one digit for m and d, four for yyyy.
    EXPECT_EQ(FormatDateText("yyyy/m/d", -800000.0), "0000/0/0");
    // Day number -693593 + 693594 = 1, the first day that has a date, one above the zeros.
    EXPECT_EQ(FormatDateText("yyyy/mm/dd", -693593.0), "0001/01/01");
}

}  // namespace
