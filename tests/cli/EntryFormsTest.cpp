// The forms that vtdate reads besides the window's bare digits: the same
// digits with '/' or '-' between the fields, and JD Edwards dates with
// --jde: tables of what a user types and sees. EntryFormSweepTest.cpp holds
// the forms to the bare digits and vtdate to its own output over every day.
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "Messages.h"
#include "UsageErrors.h"
#include "VtDateRun.h"

namespace {

struct TEntryCase {
    std::vector<std::string> Options;
    std::string Entry;
    std::string Answer;  // the output line, or the message after "vtdate: "
};

const std::string& NotAnEntry = NotAnEntryTail;
const std::string& NotAJdeEntry = NotAJdeEntryTail;
const std::string& NotADate = NotADateTail;

// Each entry alone on the command line: its output line and exit code 0, or
// its message and exit code 1.
void ExpectAnswers(const std::vector<TEntryCase>& cases)
{
    for (const TEntryCase& c : cases) {
        std::vector<std::string> arguments = c.Options;
        arguments.push_back(c.Entry);
        std::string command = "vtdate";
        for (const std::string& argument : arguments) command += " " + argument;
        SCOPED_TRACE(command);
        const TRunResult run = RunVtDateWith(arguments, "", In1999);
        if (run.ExitCode == 0) {
            EXPECT_EQ(run.Output, c.Answer + "\n");
            EXPECT_EQ(run.Errors, "");
        } else {
            EXPECT_EQ(run.Errors, "vtdate: " + c.Answer + "\n");
            EXPECT_EQ(run.Output, "");
            EXPECT_EQ(run.ExitCode, 1);
        }
    }
}

TEST(EntryForms, ReadsTheDigitsWithSeparatorsAsTheBareDigits)
{
    ExpectAnswers({
        // A log's ordinal date, ISO 8601's ordinal and calendar dates, and
        // vtdate's own output read back.
        {{}, "2026/253", "2026/09/10"},
        {{}, "2026-253", "2026/09/10"},
        {{"--iso"}, "2026-253", "2026-09-10"},
        {{}, "2026-12-17", "351"},
        {{}, "2026/12/17", "351"},
        {{"--iso"}, "2026-12-17", "2026-351"},
        {{}, "1999/12/31", "365"},
        {{}, "2000-02-29", "60"},
        // Two-digit years: the window's rules.
        {{}, "99/365", "1999/12/31"},
        {{}, "26-253", "2026/09/10"},
        {{}, "00-060", "2000/02/29"},
        {{"--no-y2k"}, "00-060", "1900/03/01"},
        {{}, "99-12-31", "365"},
        {{}, "00/12/31", "366"},
        {{"--no-y2k"}, "00/12/31", "365"},
        // Written with a separator, a day must lie within its year, as in
        // ISO 8601: no roll-over, --strict or not. The bare digits keep it.
        {{}, "1999-366", "'1999-366" + NotADate},
        {{}, "2011-366", "'2011-366" + NotADate},
        {{"--iso"}, "2011-366", "'2011-366" + NotADate},
        {{}, "2026/000", "'2026/000" + NotADate},
        {{}, "2026-999", "'2026-999" + NotADate},
        {{}, "9999-999", "'9999-999" + NotADate},
        {{}, "99/000", "'99/000" + NotADate},
        {{}, "26-366", "'26-366" + NotADate},
        {{"--strict"}, "1999-366", "'1999-366" + NotADate},
        {{}, "2000-366", "2000/12/31"},
        {{}, "2011366", "2012/01/01"},
        {{}, "1999000", "1998/12/31"},
        // An impossible date names the window's date text, as the bare digits do.
        {{}, "1999-02-30", "'1999-02-30" + NotADate},
        {{}, "99/02/30", "'99/02/30" + NotADate},
        {{}, "01-02-29", "'01-02-29" + NotADate},
        {{}, "0000-01-01", "'0000-01-01" + NotADate},
        {{}, "  2026-253\t", "2026/09/10"},
    });
}

// Four year digits with a separator are the year as written; only the bare
// seven digits keep the window's reading of 0099001 as 99001.
TEST(EntryForms, TakesAFourDigitYearWithASeparatorAsWritten)
{
    ExpectAnswers({
        {{}, "0099-001", "0099/01/01"},
        {{}, "0099/365", "0099/12/31"},
        {{}, "0099001", "1999/01/01"},
        {{}, "0001-001", "0001/01/01"},
        {{}, "0000-001", "'0000-001" + NotADate},
        {{}, "0001-000", "'0001-000" + NotADate},
        {{"--iso"}, "0099-12-31", "0099-365"},
    });
}

TEST(EntryForms, RefusesMixedSeparatorsOtherWidthsAndOtherBytes)
{
    std::vector<TEntryCase> cases;
    for (const char* entry : {"2026/12-17", "2026-12/17", "26/12-17", "2026-9-10", "2026-09-1", "26-2-17",
                              "2026--253", "2026.253", "2026 253", "202-6253", "2026-2530", "20-26-253",
                              "2026-253-", "2026/", "26/1231", "2026_12_17", "２０２６-253"}) {
        std::string named;
        for (const char c : std::string_view(entry)) {
            const auto byte = static_cast<unsigned char>(c);
            static constexpr char hex[] = "0123456789ABCDEF";
            named += byte < 0x80 ? std::string(1, c) : std::string("\\x") + hex[byte >> 4] + hex[byte & 0xF];
        }
        cases.push_back({{}, entry, "'" + named + NotAnEntry});
    }
    ExpectAnswers(cases);
}

TEST(EntryForms, ConvertsJdEdwardsDatesBothWays)
{
    ExpectAnswers({
        {{"--jde"}, "95001", "1995/01/01"},
        {{"--jde"}, "109001", "2009/01/01"},
        {{"--jde"}, "111013", "2011/01/13"},
        {{"--jde"}, "126351", "2026/12/17"},
        {{"--jde"}, "99365", "1999/12/31"},
        {{"--jde"}, "100366", "2000/12/31"},
        {{"--jde"}, "100060", "2000/02/29"},
        {{"--jde"}, "99060", "1999/03/01"},
        {{"--jde"}, "1", "1900/01/01"},
        {{"--jde"}, "095001", "1995/01/01"},
        {{"--jde"}, "999365", "2899/12/31"},
        {{"--jde", "--iso"}, "126351", "2026-12-17"},
        {{"--jde"}, "1999-12-31", "99365"},
        {{"--jde"}, "2026/12/17", "126351"},
        {{"--jde"}, "20261217", "126351"},
        {{"--jde", "--iso"}, "20000229", "100060"},
        {{"--jde"}, "19000101", "1"},
        {{"--jde"}, "28991231", "999365"},
        // No roll-over: the day lies within its year.
        {{"--jde"}, "101366", "'101366" + NotADate},
        {{"--jde"}, "99000", "'99000" + NotADate},
        {{"--jde"}, "126999", "'126999" + NotADate},
        {{"--jde"}, "19990230", "'19990230" + NotADate},
        {{"--jde"}, "18991231", "'18991231' has no JD Edwards date: CYYDDD holds the years 1900 to 2899"},
        {{"--jde"}, "2900-01-01", "'2900-01-01' has no JD Edwards date: CYYDDD holds the years 1900 to 2899"},
        {{"--jde"}, "1234567", "'1234567" + NotAJdeEntry},
        {{"--jde"}, "2026-351", "'2026-351" + NotAJdeEntry},
        {{"--jde"}, "26-12-17", "'26-12-17" + NotAJdeEntry},
        {{"--jde"}, "12a351", "'12a351" + NotAJdeEntry},
        {{"--jde"}, "", ""},  // a blank entry: a blank line, as the blank date 0 gives
    });
}

// JD Edwards' blank date gives an empty result line, no message and no
// error, so that results stay in step with the entries.
TEST(EntryForms, GivesJdEdwardsBlankDateAnEmptyLine)
{
    const TRunResult arguments = RunVtDateWith({"--jde", "0", "126351", "000000"}, "", In1999);
    EXPECT_EQ(arguments.Output, "\n2026/12/17\n\n");
    EXPECT_EQ(arguments.Errors, "");
    EXPECT_EQ(arguments.ExitCode, 0);

    const TRunResult lines = RunVtDateWith({"--jde"}, "99365\n0\n126351\r\n 0 \n", In1999);
    EXPECT_EQ(lines.Output, "1999/12/31\n\n2026/12/17\n\n");
    EXPECT_EQ(lines.Errors, "");
    EXPECT_EQ(lines.ExitCode, 0);
}

// What an entry gives in each mode: the same result, the entry kept as it
// stood, or the same refusal, on the command line, as a line and as a field.
enum class TFate { Converted, Kept, Refused };

struct TModeCase {
    std::vector<std::string> Options;
    std::string Entry;
    TFate Fate;
    std::string Answer;  // the result, or the message; nothing when kept
};

void ExpectInEveryMode(const std::vector<TModeCase>& cases)
{
    for (const TModeCase& c : cases) {
        SCOPED_TRACE(c.Entry);
        std::vector<std::string> arguments = c.Options;
        if (c.Entry.starts_with('-')) arguments.push_back("--");  // a count below 0, not an option
        arguments.push_back(c.Entry);
        const TRunResult alone = RunVtDateWith(arguments, "", In1999);
        const TRunResult line = RunVtDateWith(c.Options, c.Entry + "\n", In1999);
        std::vector<std::string> fieldOptions = c.Options;
        fieldOptions.insert(fieldOptions.end(), {"--field", "2"});
        const std::string fieldLine = "a\t" + c.Entry + "\tb\n";
        const TRunResult field = RunVtDateWith(fieldOptions, fieldLine, In1999);
        switch (c.Fate) {
        case TFate::Converted:
            EXPECT_EQ(alone.Output, c.Answer + "\n");
            EXPECT_EQ(line.Output, c.Answer + "\n");
            EXPECT_EQ(field.Output, "a\t" + c.Answer + "\tb\n");
            break;
        case TFate::Kept:
            EXPECT_EQ(alone.Output, c.Entry + "\n");
            EXPECT_EQ(line.Output, c.Entry + "\n");
            EXPECT_EQ(field.Output, fieldLine);
            break;
        case TFate::Refused:
            EXPECT_EQ(alone.Errors, "vtdate: " + c.Answer + "\n");
            EXPECT_EQ(line.Output, "\n");
            EXPECT_EQ(line.Errors, "vtdate: line 1: " + c.Answer + "\n");
            EXPECT_EQ(field.Output, fieldLine);
            EXPECT_EQ(field.Errors, "vtdate: line 1, field 2: " + c.Answer + "\n");
            break;
        }
        if (c.Fate != TFate::Refused) {
            EXPECT_EQ(alone.Errors + line.Errors + field.Errors, "");
            EXPECT_EQ(alone.ExitCode + line.ExitCode + field.ExitCode, 0);
        } else {
            EXPECT_EQ(alone.ExitCode + line.ExitCode + field.ExitCode, 3);
        }
    }
}

// An ISO 8601 date-time's date converts to the other ISO form whatever the
// style, and its time follows as it came.
TEST(EntryForms, ConvertsTheDateOfADateTimeAndKeepsItsTime)
{
    ExpectInEveryMode({
        {{}, "2026-253T14:03:07Z", TFate::Converted, "2026-09-10T14:03:07Z"},
        {{"--iso"}, "2026-253T14:03:07Z", TFate::Converted, "2026-09-10T14:03:07Z"},
        {{}, "2026-09-10T14:03:07.125+02:00", TFate::Converted, "2026-253T14:03:07.125+02:00"},
        {{}, "2026-253T14:03", TFate::Converted, "2026-09-10T14:03"},
        {{}, "2016-366T23:59:60,123456789-03:30", TFate::Converted, "2016-12-31T23:59:60,123456789-03:30"},
        {{}, "0001-001T00:00Z", TFate::Converted, "0001-01-01T00:00Z"},
        {{}, "2026-001T00:00:00Z", TFate::Converted, "2026-01-01T00:00:00Z"},
        {{"--strict"}, "2026-12-31T23:59:59", TFate::Converted, "2026-365T23:59:59"},
        // The date has no roll-over, and the time must be one.
        {{}, "2026-366T00:00:00Z", TFate::Refused, "'2026-366T00:00:00Z" + NotADate},
        {{}, "2026-000T00:00:00Z", TFate::Refused, "'2026-000T00:00:00Z" + NotADate},
        {{}, "2026-02-29T00:00Z", TFate::Refused, "'2026-02-29T00:00Z" + NotADate},
        {{}, "2026-253T25:00", TFate::Refused, "'2026-253T25:00" + NotAnEntry},
        {{}, "2026-253T14:60", TFate::Refused, "'2026-253T14:60" + NotAnEntry},
        {{}, "2026-253T14:03:61", TFate::Refused, "'2026-253T14:03:61" + NotAnEntry},
        {{}, "2026-253Tfoo", TFate::Refused, "'2026-253Tfoo" + NotAnEntry},
        {{}, "2026-253T", TFate::Refused, "'2026-253T" + NotAnEntry},
        {{}, "2026-253T14:03Q", TFate::Refused, "'2026-253T14:03Q" + NotAnEntry},
        {{}, "2026-253T14:03:07.", TFate::Refused, "'2026-253T14:03:07." + NotAnEntry},
        {{}, "2026-253T14:03:07.1234567890", TFate::Refused, "'2026-253T14:03:07.1234567890" + NotAnEntry},
        {{}, "2026-253T14:03+2", TFate::Refused, "'2026-253T14:03+2" + NotAnEntry},
        {{}, "2026/253T14:03", TFate::Refused, "'2026/253T14:03" + NotAnEntry},
        {{}, "26-253T14:03", TFate::Refused, "'26-253T14:03" + NotAnEntry},
        {{}, "2026253T140307Z", TFate::Refused, "'2026253T140307Z" + NotAnEntry},
        {{"--jde"}, "126253T14:03", TFate::Refused, "'126253T14:03" + NotAJdeEntry},
        {{"--jde"}, "2026-09-10T14:03", TFate::Refused, "'2026-09-10T14:03" + NotAJdeEntry},
    });
}

// --to converts only entries of its kind; the other kind stands as it was,
// once it is known to be a date.
TEST(EntryForms, ToConvertsOnlyItsKindAndKeepsTheOther)
{
    ExpectInEveryMode({
        {{"--to", "calendar"}, "1999365", TFate::Converted, "1999/12/31"},
        {{"--to", "calendar"}, "2026-253T14:03Z", TFate::Converted, "2026-09-10T14:03Z"},
        {{"--to", "calendar"}, "19991231", TFate::Kept, ""},
        {{"--to", "calendar"}, "2026-09-10", TFate::Kept, ""},
        {{"--to", "calendar"}, "2026-09-10T14:03Z", TFate::Kept, ""},
        {{"--to", "calendar"}, "991231", TFate::Kept, ""},
        {{"--to=ordinal"}, "19991231", TFate::Converted, "365"},
        {{"--to", "ordinal", "--iso"}, "2026/09/10", TFate::Converted, "2026-253"},
        {{"--to", "ordinal"}, "1999365", TFate::Kept, ""},
        {{"--to", "ordinal"}, "1999366", TFate::Kept, ""},
        {{"--to", "ordinal", "--iso"}, "9999999", TFate::Kept, ""},
        {{"--to", "ordinal"}, "2026/253", TFate::Kept, ""},
        {{"--to", "ordinal"}, "2026-253T14:03Z", TFate::Kept, ""},
        // Neither kind, or no date of its kind: refused as ever.
        {{"--to", "calendar"}, "1999-02-30", TFate::Refused, "'1999-02-30" + NotADate},
        {{"--to", "ordinal"}, "2011-366", TFate::Refused, "'2011-366" + NotADate},
        {{"--to", "ordinal"}, "12345678901", TFate::Refused, "'12345678901" + NotAnEntry},
        // JD Edwards: --to calendar converts CYYDDD only, --to ordinal
        // calendar dates only.
        {{"--jde", "--to", "calendar"}, "126351", TFate::Converted, "2026/12/17"},
        {{"--jde", "--to", "calendar"}, "2026-12-17", TFate::Kept, ""},
        {{"--jde", "--to", "calendar"}, "18991231", TFate::Kept, ""},
        {{"--jde", "--to", "ordinal"}, "2026-12-17", TFate::Converted, "126351"},
        {{"--jde", "--to", "ordinal"}, "126351", TFate::Kept, ""},
        {{"--jde", "--to", "ordinal"}, "126999", TFate::Refused, "'126999" + NotADate},
    });
    const TRunResult bad = RunVtDateWith({"--to", "julian", "1999365"});
    EXPECT_EQ(bad.ExitCode, 2);
    EXPECT_EQ(bad.Errors, "vtdate: --to needs calendar, ordinal or week, not 'julian'\n");
}

// --count KIND: digits are a count of that kind, and a date with a
// four-digit year gives its count, in every mode; each kind's anchors, and
// each trap refused with why.
TEST(EntryForms, CountsDaysOfEachKindBothWays)
{
    ExpectInEveryMode({
        {{"--count", "jdn"}, "2451545", TFate::Converted, "2000/01/01"},
        {{"--count", "jdn"}, "2000-01-01", TFate::Converted, "2451545"},
        {{"--count", "mjd"}, "0", TFate::Converted, "1858/11/17"},
        {{"--count", "mjd", "--iso"}, "51544", TFate::Converted, "2000-01-01"},
        {{"--count", "mjd"}, "-678575", TFate::Converted, "0001/01/01"},
        {{"--count", "lilian"}, "1", TFate::Converted, "1582/10/15"},
        {{"--count", "lilian"}, "2026-351", TFate::Converted, "162232"},
        {{"--count", "ansi"}, "1", TFate::Converted, "1601/01/01"},
        {{"--count", "excel"}, "1", TFate::Converted, "1900/01/01"},
        {{"--count", "excel"}, "59", TFate::Converted, "1900/02/28"},
        {{"--count", "excel"}, "61", TFate::Converted, "1900/03/01"},
        {{"--count", "excel"}, "45658", TFate::Converted, "2025/01/01"},
        {{"--count", "excel"}, "1900/02/28", TFate::Converted, "59"},
        {{"--count", "excel"}, "1900-03-01", TFate::Converted, "61"},
        {{"--count", "excel"}, "2958465", TFate::Converted, "9999/12/31"},
        {{"--count", "excel1904"}, "0", TFate::Converted, "1904/01/01"},
        {{"--count", "excel1904"}, "2025-01-01", TFate::Converted, "44196"},
        {{"--count", "unix"}, "0", TFate::Converted, "1970/01/01"},
        {{"--count", "unix"}, "1969-12-31", TFate::Converted, "-1"},
        {{"--count", "unix", "--to", "ordinal"}, "20706", TFate::Converted, "2026/253"},
        {{"--count", "unix", "--to", "ordinal", "--iso"}, "20706", TFate::Converted, "2026-253"},
        {{"--count", "rata-die"}, "730120", TFate::Converted, "2000/01/01"},
        {{"--count", "rata-die"}, "2000-001", TFate::Converted, "730120"},
        {{"--count", "excel"}, "0045658", TFate::Converted, "2025/01/01"},
        // The traps, refused with why.
        {{"--count", "excel"}, "60", TFate::Refused,
         "'60' is 1900-02-29 in Excel's 1900 system, a day that never was (Excel counts 1900 as a leap year)"},
        {{"--count", "excel"}, "0", TFate::Refused, "'0' lies before the first excel day, 1 (1900-01-01)"},
        {{"--count", "lilian"}, "0", TFate::Refused, "'0' lies before the first lilian day, 1 (1582-10-15)"},
        {{"--count", "excel1904"}, "-1", TFate::Refused, "'-1' lies before the first excel1904 day, 0 (1904-01-01)"},
        {{"--count", "lilian"}, "1582-10-14", TFate::Refused, "'1582-10-14' has no lilian count: it counts from 1582-10-15"},
        {{"--count", "unix"}, "2932897", TFate::Refused, "'2932897' names no unix day of 0001-01-01 to 9999-12-31"},
        {{"--count", "unix"}, "-719163", TFate::Refused, "'-719163' names no unix day of 0001-01-01 to 9999-12-31"},
        {{"--count", "jdn"}, "99999999999999999999999", TFate::Refused,
         "'99999999999999999999999' names no jdn day of 0001-01-01 to 9999-12-31"},
        {{"--count", "mjd"}, "51544.5", TFate::Refused, "'51544.5' holds a time of day, which vtdate does not: give the whole days"},
        {{"--count", "mjd"}, "2026-366", TFate::Refused, "'2026-366" + NotADate},
        {{"--count", "mjd"}, "2026-02-29", TFate::Refused, "'2026-02-29" + NotADate},
        {{"--count", "mjd"}, "5e4", TFate::Refused,
         "'5e4' is not a count of mjd days (digits, with - before one below 0) or a date with a four-digit year"
         " (YYYY-DDD, YYYY/DDD, YYYY-MM-DD, YYYY/MM/DD, YYYY-Www-D)"},
        {{"--count", "mjd"}, "26-253", TFate::Refused,
         "'26-253' is not a count of mjd days (digits, with - before one below 0) or a date with a four-digit year"
         " (YYYY-DDD, YYYY/DDD, YYYY-MM-DD, YYYY/MM/DD, YYYY-Www-D)"},
    });
}

TEST(EntryForms, CountTakesOnlyWhatMeansSomethingForCounts)
{
    const std::string why = " has no meaning with --count: counts are whole numbers, and dates take a four-digit year"
                            " and no roll-over";
    ExpectUsageErrors({
        {{"--count", "excel", "--jde", "1"}, "--jde" + why},
        {{"--year", "1999", "--count", "excel", "1"}, "--year" + why},
        {{"--count=unix", "--no-y2k", "1"}, "--no-y2k" + why},
        {{"--count=unix", "--strict", "1"}, "--strict" + why},
        {{"--count", "excel", "--in-text"}, "--count has no meaning with --in-text"},
        {{"--count", "julian", "1"},
         "--count needs one of jdn mjd lilian ansi excel excel1904 unix rata-die, not 'julian'"},
        {{"--count"}, "--count needs one of jdn mjd lilian ansi excel excel1904 unix rata-die"},
        {{"--count", "unix", "--field", "2", "--delimiter", "-"},
         "--delimiter '-' stands in the counts below 0 that --count unix writes, which would part the line"
         " anew: choose another delimiter"},
    });
    // A count below 0 on the command line comes after --.
    const TRunResult negative = RunVtDateWith({"--count", "unix", "--", "-1", "-719162"}, "", In1999);
    EXPECT_EQ(negative.Output, "1969/12/31\n0001/01/01\n");
    EXPECT_EQ(negative.ExitCode, 0);
    // Where no count is below 0, '-' parts the fields of label-style results.
    const TRunResult field = RunVtDateWith({"--count", "excel", "--field", "2", "--delimiter", "-"}, "a-45658-b\n", In1999);
    EXPECT_EQ(field.Output, "a-2025/01/01-b\n");
}

}  // namespace
