#include <string>

#include <gtest/gtest.h>

#include "DateTestSupport.h"
#include "date/OrdinalConversion.h"

namespace {

struct TCase {
    const char* Entry;
    const char* Result;
};

enum class TMark { On, Off, Either };

std::string Convert(const std::string& entry, bool mark, int currentYear)
{
    if (entry.size() == 5 || entry.size() == 7) return OrdinalToCalendarText(entry, mark, currentYear);
    return CalendarToDayOfYearText(entry, mark, currentYear);
}

void ExpectResults(const TCase* begin, const TCase* end, TMark mark, int currentYear)
{
    for (const TCase* c = begin; c != end; ++c) {
        for (const bool on : {true, false}) {
            if ((mark == TMark::On && !on) || (mark == TMark::Off && on)) continue;
            SCOPED_TRACE(std::string(c->Entry) + (on ? " mark on in " : " mark off in ") + std::to_string(currentYear));
            EXPECT_EQ(Convert(c->Entry, on, currentYear), c->Result);
        }
    }
}

template <std::size_t N>
void ExpectResults(const TCase (&cases)[N], TMark mark, int currentYear)
{
    ExpectResults(cases, cases + N, mark, currentYear);
}

TEST(Conversion, WorkedExamplesIn1999WithTheMarkOn)
{
    const TCase cases[] = {
        {"99001", "1999/01/01"}, {"99365", "1999/12/31"}, {"99366", "2000/01/01"},
        {"99000", "1998/12/31"}, {"99999", "2001/09/25"}, {"00001", "2000/01/01"},
        {"00060", "2000/02/29"}, {"00366", "2000/12/31"}, {"50365", "2050/12/31"},
        {"51001", "1951/01/01"}, {"1999001", "1999/01/01"}, {"1999000", "1998/12/31"},
        {"1999366", "2000/01/01"}, {"2000060", "2000/02/29"}, {"2000366", "2000/12/31"},
        {"0099001", "1999/01/01"}, {"0100001", "0100/01/01"}, {"0000123", "1900/05/03"},
        {"9999999", "10001/09/25"}, {"991231", "365"}, {"960229", "60"}, {"000229", "60"},
        {"000301", "61"}, {"001231", "366"}, {"19991231", "365"}, {"20000229", "60"},
        {"20001231", "366"}, {"19000301", "60"}, {"00991231", "365"}, {"01000101", "1"},
    };
    ExpectResults(cases, TMark::On, 1999);
}

TEST(Conversion, TwoDigitYearsBelongToThe1900sIn1999WithTheMarkOff)
{
    const TCase cases[] = {
        {"00001", "1900/01/01"}, {"00060", "1900/03/01"}, {"00366", "1901/01/01"},
        {"000301", "60"}, {"001231", "365"}, {"50365", "1950/12/31"}, {"99366", "2000/01/01"},
    };
    ExpectResults(cases, TMark::Off, 1999);
}

TEST(Conversion, FourDigitFormsDoNotDependOnTheMarkOrTheCentury)
{
    const TCase cases[] = {
        {"1999001", "1999/01/01"}, {"2000060", "2000/02/29"}, {"19991231", "365"},
        {"00991231", "365"}, {"01000101", "1"}, {"0100001", "0100/01/01"}, {"9999999", "10001/09/25"},
    };
    for (const int currentYear : {1999, 2000, 2024, 2099}) {
        ExpectResults(cases, TMark::Either, currentYear);
    }
}

TEST(Conversion, FromTheYear2000TwoDigitYearsLieIn2000To2099)
{
    const TCase eitherMark[] = {
        {"99001", "2099/01/01"}, {"99366", "2100/01/01"}, {"99999", "2101/09/26"},
        {"51001", "2051/01/01"}, {"0099001", "2099/01/01"}, {"0000123", "2000/05/02"},
        {"00001", "2000/01/01"}, {"000229", "60"}, {"960229", "60"}, {"50365", "2050/12/31"},
    };
    for (const int currentYear : {2000, 2024, 2099}) {
        ExpectResults(eitherMark, TMark::Either, currentYear);
    }
}

// The built text does not depend on the current year, so the messages are
// the same from 2000 on, except where the year 2000 makes the date valid.
TEST(Conversion, NamesTheBuiltTextOfARefusedDate)
{
    const struct {
        const char* Entry;
        TMark Mark;
        bool Only1900s;
        const char* Message;
    } cases[] = {
        {"990230", TMark::Either, false, "'99/02/30' は日付ではありません"},
        {"991301", TMark::Either, false, "'99/13/01' は日付ではありません"},
        {"990100", TMark::Either, false, "'99/01/00' は日付ではありません"},
        {"010229", TMark::On, false, "'2001/02/29' は日付ではありません"},
        {"010229", TMark::Off, false, "'1/02/29' は日付ではありません"},
        {"000229", TMark::Off, true, "'0/02/29' は日付ではありません"},  // 2000/02/29 from 2000 on
        {"500229", TMark::On, false, "'2050/02/29' は日付ではありません"},
        {"19990230", TMark::Either, false, "'1999/02/30' は日付ではありません"},
        {"00000101", TMark::Either, false, "'0000/01/01' は日付ではありません"},
    };
    for (const int currentYear : {1999, 2024}) {
        for (const auto& c : cases) {
            if (c.Only1900s && currentYear >= 2000) continue;
            for (const bool on : {true, false}) {
                if ((c.Mark == TMark::On && !on) || (c.Mark == TMark::Off && on)) continue;
                SCOPED_TRACE(std::string(c.Entry) + (on ? " mark on in " : " mark off in ") +
                             std::to_string(currentYear));
                EXPECT_EQ(ConvertErrorOf([&] { Convert(c.Entry, on, currentYear); }), c.Message);
            }
        }
    }
}

// There is no day before 0001/01/01: day 000 of the year 1, reached in a
// current year below 100, is refused with the entry named, not written as
// 0000/00/00. The day after it is the first day there is.
TEST(Conversion, RefusesADayBefore00010101)
{
    const struct {
        const char* Entry;
        bool Mark;
        const char* Message;  // nullptr: the result below
        const char* Result;
    } cases[] = {
        {"0001000", true, "'0001000' は日付ではありません", nullptr},
        {"01000", false, "'01000' は日付ではありません", nullptr},
        {"0001-99", true, "'0001-99' は日付ではありません", nullptr},
        {"0001001", true, nullptr, "0001/01/01"},
        {"01001", false, nullptr, "0001/01/01"},
        {"0002000", true, nullptr, "0001/12/31"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Entry) + " in the year 50");
        if (c.Message != nullptr) {
            EXPECT_EQ(ConvertErrorOf([&] { OrdinalToCalendarText(c.Entry, c.Mark, 50); }), c.Message);
        } else {
            EXPECT_EQ(OrdinalToCalendarText(c.Entry, c.Mark, 50), c.Result);
        }
    }
    // In any later century the same entries are days of that century.
    EXPECT_EQ(OrdinalToCalendarText("0001000", true, 1999), "1900/12/31");
}

TEST(Conversion, NamesTheGroupThatIsNoInteger)
{
    const struct {
        const char* Entry;
        std::string Message;
    } cases[] = {
        {"9x001", NotAnInteger("9x")},
        {"99a01", NotAnInteger("a01")},
        {"g9a01", NotAnInteger("g9")},  // the year group is read first
        {"abcdefg", NotAnInteger("abcd")},
        {"1999 1 ", NotAnInteger(" 1 ")},
        {"a11231", NotAnInteger("a1")},
        {"ab121231", NotADate("ab12/12/31")},  // the eight-digit year is not read as a number
        {"1999+1-1", NotADate("1999/+1/-1")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Entry);
        EXPECT_EQ(ConvertErrorOf([&] { Convert(c.Entry, true, 1999); }), c.Message);
    }
}

TEST(Conversion, PastedCharactersCountAsOneEachAndAreNamedWhole)
{
    // Shift+Insert can put any character into the field; groups are cut by
    // characters, as the field counts them, never inside one.
    const struct {
        const char* Entry;
        bool Ordinal;
        std::string Message;
    } cases[] = {
        {"99\xEF\xBC\x99" "01", true, NotAnInteger("\xEF\xBC\x99" "01")},            // 99９01
        {"\xEF\xBC\x99\xEF\xBC\x99" "365", true, NotAnInteger("\xEF\xBC\x99\xEF\xBC\x99")},
        {"1999\xE5\xB9\xB4" "01", true, NotAnInteger("\xE5\xB9\xB4" "01")},        // 1999年01
        {"99\xE5\xB9\xB4" "231", false, NotADate("99/\xE5\xB9\xB4" "2/31")},
        {"\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80" "1231", false,
         NotADate("\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80/12/31")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Entry);
        EXPECT_EQ(ConvertErrorOf([&] {
                      if (c.Ordinal)
                          OrdinalToCalendarText(c.Entry, true, 1999);
                      else
                          CalendarToDayOfYearText(c.Entry, true, 1999);
                  }),
                  c.Message);
    }
}

TEST(Conversion, GroupsCanHoldAnyIntegerText)
{
    // Not typable, but the rules of the integer texts apply to every group.
    const TCase cases[] = {
        {"$F001", "2015/01/01"},   // $F is 15, a two-digit year with the mark on
        {"99$FF", "1999/09/12"},   // day 255
        {"1999-99", "1998/09/23"},  // 100 days before January 1
        {"0x10100", "1916/04/09"},  // 0x10 is 16, put in the current century
        {"-91231", "365"},          // -9 is 50 or less: 1991 with the mark on
    };
    ExpectResults(cases, TMark::On, 1999);
}

TEST(Conversion, OtherLengthsGiveATextOrAConversionError)
{
    // Only 5 to 8 characters reach the conversions; any other length is
    // read as the longer form with its groups cut short.
    const struct {
        const char* Entry;
        std::string OrdinalResult;
        std::string CalendarResult;
    } cases[] = {
        {"", NotAnInteger(""), NotADate("//")},
        {"1", NotAnInteger(""), NotADate("1//")},
        {"1999", NotAnInteger(""), NotADate("1999//")},
        {"199912", "1999/01/12", NotADate("2019/99/12")},
        {"1999123", "1999/05/03", "337"},
        {"199901011", "1999/01/10", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Entry);
        const auto ordinal = [&] { return OrdinalToCalendarText(c.Entry, true, 1999); };
        const auto calendar = [&] { return CalendarToDayOfYearText(c.Entry, true, 1999); };
        if (c.OrdinalResult.find('\'') == std::string::npos) EXPECT_EQ(ordinal(), c.OrdinalResult);
        else EXPECT_EQ(ConvertErrorOf(ordinal), c.OrdinalResult);
        if (c.CalendarResult.find('\'') == std::string::npos) EXPECT_EQ(calendar(), c.CalendarResult);
        else EXPECT_EQ(ConvertErrorOf(calendar), c.CalendarResult);
    }
}

// The window and vtdate both choose the conversion by this rule.
TEST(Conversion, TheEntrysLengthInCharactersChoosesTheConversion)
{
    const struct {
        const char* Entry;
        TEntryForm Form;
    } cases[] = {
        {"", TEntryForm::None},
        {"1234", TEntryForm::None},
        {"99365", TEntryForm::OrdinalDate},
        {"991231", TEntryForm::CalendarDate},
        {"1999365", TEntryForm::OrdinalDate},
        {"19991231", TEntryForm::CalendarDate},
        {"123456789", TEntryForm::None},
        {"99\xEF\xBC\x93" "65", TEntryForm::OrdinalDate},  // a full-width digit is one character
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Entry);
        EXPECT_EQ(EntryFormOf(c.Entry), c.Form);
    }
}

// What the label's forms throw, the result forms report without throwing,
// the same error naming the same text.
TEST(Conversion, ResultsReportTheErrorsThatTheLabelFormsThrow)
{
    const TConversionOptions options{true, 1999};
    const struct {
        const char* Entry;
        TConversionError Error;
        const char* Named;
    } cases[] = {
        {"9x365", TConversionError::NotAnInteger, "9x"},
        {"99#65", TConversionError::NotAnInteger, "#65"},
        {"99x65", TConversionError::None, "1999/04/11"},  // x65 is hexadecimal
        {"990230", TConversionError::NotADate, "99/02/30"},
        {"0000123", TConversionError::None, "1900/05/03"},
        {"-999001", TConversionError::NotADate, "-999/1/1"},
        // The date text "20/1/12/  " is read, its January text is not.
        {"20/112  ", TConversionError::NotADate, "20/1/1/1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Entry);
        const bool ordinal = EntryFormOf(c.Entry) == TEntryForm::OrdinalDate;
        const TConversion result = ordinal ? ConvertOrdinalDate(c.Entry, options) : ConvertCalendarDate(c.Entry, options);
        EXPECT_EQ(result.Error(), c.Error);
        EXPECT_EQ(result.Text(), c.Named);
        const auto thrown = [&] {
            return ordinal ? OrdinalToCalendarText(c.Entry, true, 1999) : CalendarToDayOfYearText(c.Entry, true, 1999);
        };
        if (c.Error == TConversionError::None) EXPECT_EQ(thrown(), c.Named);
        else EXPECT_EQ(ConvertErrorOf(thrown), result.Message());
    }
}

}  // namespace
