// The forms that vtdate reads besides the window's bare digits: the same
// digits with '/' or '-' between the fields, and JD Edwards dates with
// --jde: tables of what a user types and sees. EntryFormSweepTest.cpp holds
// the forms to the bare digits and vtdate to its own output over every day.
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "Messages.h"
#include "VtDateRun.h"

namespace {

struct TEntryCase {
    std::vector<std::string> Options;
    std::string Entry;
    std::string Answer;  // the output line, or the message after "vtdate: "
};

const TLocalDate In1999{1999, 9, 28};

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
        {{}, "1999-02-30", "'1999/02/30" + NotADate},
        {{}, "99/02/30", "'99/02/30" + NotADate},
        {{}, "01-02-29", "'2001/02/29" + NotADate},
        {{}, "0000-01-01", "'0000/01/01" + NotADate},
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
        {{"--jde"}, "19990230", "'1999/02/30" + NotADate},
        {{"--jde"}, "18991231", "'1899/12/31' has no JD Edwards date: CYYDDD holds the years 1900 to 2899"},
        {{"--jde"}, "2900-01-01", "'2900/01/01' has no JD Edwards date: CYYDDD holds the years 1900 to 2899"},
        {{"--jde"}, "1234567", "'1234567" + NotAJdeEntry},
        {{"--jde"}, "2026-351", "'2026-351" + NotAJdeEntry},
        {{"--jde"}, "26-12-17", "'26-12-17" + NotAJdeEntry},
        {{"--jde"}, "12a351", "'12a351" + NotAJdeEntry},
        {{"--jde"}, "", "'" + NotAJdeEntry},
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

}  // namespace
