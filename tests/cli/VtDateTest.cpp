// vtdate's answers to entries and options: the window's rules through the
// command line, the options that only the command line has, and the exit
// codes.
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Messages.h"
#include "VtDateRun.h"

namespace {

// One run and all that it must yield. The tables fill it by position, so reordering the fields
// would silently swap Output with nothing less than the meaning of every row. Output and Errors
// are compared whole, so each holds its LFs, and an empty string means that nothing at all was
// written there.
struct TCase {
    // Without the program's name. These are strings, not C strings, so that an entry can hold a
    // NUL byte.
    std::vector<std::string> Arguments;
    std::string Output;
    // In these tables 0 means that every entry converted, 1 that at least one was refused while
    // the others still converted, and 2 that the command line itself was wrong.
    int ExitCode;
    std::string Errors;
};

// Gives each case a run of its own with empty standard input, so no case sees what another left
// behind. The date passed as today stands for the clock; a --year among the arguments overrides
// it. The checks are EXPECTs, so one failing case does not hide the ones after it.
void ExpectRuns(const std::vector<TCase>& cases, TLocalDate today)
{
    for (const TCase& c : cases) {
        // Only labels a failure. The arguments are joined without quotes here, but the run gets
        // them as separate strings, blanks included.
        std::string command = "vtdate";
        for (const std::string& argument : c.Arguments) command += " " + argument;
        SCOPED_TRACE(command);
        const TRunResult run = RunVtDateWith(c.Arguments, "", today);
        EXPECT_EQ(run.Output, c.Output);
        EXPECT_EQ(run.Errors, c.Errors);
        EXPECT_EQ(run.ExitCode, c.ExitCode);
    }
}

// The window's worked examples in 1999 with "00-50 is Y2K" on: the same
// table that its own tests check, given as arguments.
TEST(VtDate, GivesTheWindowsResultsIn1999)
{
    // Five and seven digits are a year and a day number, and the day may run over the year's end.
    // For 99999, 999 less the 365 days of 1999 and the 366 of 2000 leaves day 268 of 2001, which
    // is 09/25. Two-digit years turn at 50: 50365 is in 2050, 51001 in 1951. A seven-digit year
    // below 100 takes the current century, so 0000123 is day 123 of 1900. Six and eight digits are
    // calendar dates and give the day number.
    const char* const cases[][2] = {
        {"99001", "1999/01/01"}, {"99365", "1999/12/31"}, {"99366", "2000/01/01"},
        {"99000", "1998/12/31"}, {"99999", "2001/09/25"}, {"00001", "2000/01/01"},
        {"00060", "2000/02/29"}, {"00366", "2000/12/31"}, {"50365", "2050/12/31"},
        {"51001", "1951/01/01"}, {"1999001", "1999/01/01"}, {"1999000", "1998/12/31"},
        {"1999365", "1999/12/31"}, {"1999366", "2000/01/01"}, {"2000060", "2000/02/29"},
        {"2000366", "2000/12/31"}, {"0099001", "1999/01/01"}, {"0100001", "0100/01/01"},
        {"0000123", "1900/05/03"}, {"9999999", "10001/09/25"}, {"991231", "365"},
        {"960229", "60"}, {"000229", "60"}, {"000301", "61"}, {"001231", "366"},
        {"19991231", "365"}, {"20000229", "60"}, {"20001231", "366"}, {"19000301", "60"},
        {"00991231", "365"}, {"01000101", "1"},
    };
    std::vector<TCase> runs;
    // One run for each pair, so that a wrong answer is reported under its own entry.
    for (const auto& c : cases) runs.push_back({{c[0]}, std::string(c[1]) + "\n", 0, ""});
    ExpectRuns(runs, In1999);
}

TEST(VtDate, FollowsTheTwoDigitYearOptionAndTheCurrentCentury)
{
    // With --no-y2k in 1999, 00 is 1900, which is no leap year: day 60 is March 1, and day 366 is
    // already 1901/01/01. The clock says 1999 throughout this table, so the answers in the 2000s
    // under --year 2024 show that the option wins over it. There 99999 ends on 09/26, a day later
    // than in 1999, because 2100 has only 365 days to take off.
    ExpectRuns({
        {{"--no-y2k", "00001"}, "1900/01/01\n", 0, ""},
        {{"--no-y2k", "00060"}, "1900/03/01\n", 0, ""},
        {{"--no-y2k", "00366"}, "1901/01/01\n", 0, ""},
        {{"--no-y2k", "000301"}, "60\n", 0, ""},
        {{"--no-y2k", "001231"}, "365\n", 0, ""},
        {{"--year", "2024", "99001"}, "2099/01/01\n", 0, ""},
        {{"--year=2024", "99366"}, "2100/01/01\n", 0, ""},
        {{"--year", "2024", "99999"}, "2101/09/26\n", 0, ""},
        {{"--year", "2024", "0099001"}, "2099/01/01\n", 0, ""},
        {{"--year", "2024", "0000123"}, "2000/05/02\n", 0, ""},
        {{"--year", "2024", "--no-y2k", "00001"}, "2000/01/01\n", 0, ""},
        {{"--year", "1999", "00991231", "0099001"}, "365\n1999/01/01\n", 0, ""},
    }, In1999);
    // Without --year, the clock's year decides.
    ExpectRuns({
        {{"99001"}, "2099/01/01\n", 0, ""},
        {{"--no-y2k", "000229"}, "60\n", 0, ""},
    }, In2024);
}

TEST(VtDate, NamesAnImpossibleDateAsItWasGivenInJapanese)
{
    // Calendar dates do not roll over as day numbers do: 990230 is refused where 99366 becomes the
    // next January 1. The message quotes the entry as typed, not with its year filled in. 010229
    // fails with and without --no-y2k, since neither 2001 nor 1901 is a leap year. 00000101 fails
    // because an eight-digit year is taken as written, and there is no year 0.
    ExpectRuns({
        {{"2025-02-29T12:00Z"}, "", 1, "vtdate: '2025-02-29T12:00Z' は日付ではありません\n"},
        {{"--year", "2026", "510229"}, "", 1, "vtdate: '510229' は日付ではありません\n"},
        {{"1999/02/30"}, "", 1, "vtdate: '1999/02/30' は日付ではありません\n"},
        {{"990230"}, "", 1, "vtdate: '990230' は日付ではありません\n"},
        {{"991301"}, "", 1, "vtdate: '991301' は日付ではありません\n"},
        {{"990100"}, "", 1, "vtdate: '990100' は日付ではありません\n"},
        {{"010229"}, "", 1, "vtdate: '010229' は日付ではありません\n"},
        {{"--no-y2k", "010229"}, "", 1, "vtdate: '010229' は日付ではありません\n"},
        {{"--no-y2k", "000229"}, "", 1, "vtdate: '000229' は日付ではありません\n"},
        {{"500229"}, "", 1, "vtdate: '500229' は日付ではありません\n"},
        {{"19990230"}, "", 1, "vtdate: '19990230' は日付ではありません\n"},
        {{"00000101"}, "", 1, "vtdate: '00000101' は日付ではありません\n"},
    }, In1999);
}

TEST(VtDate, RefusesWhatTheWindowWouldBeepAtOrNeverLetIn)
{
    // The tail carries on right after the entry's last byte, closing quote included, which is why
    // the cases below leave their quote open.
    const std::string expected = NotAnEntryTail + "\n";
    // Two literals are split in the middle because an escape would otherwise swallow the digits
    // after it: \x93 would run on into 65, and \0 into 01. The second also gives its length, 8,
    // since a NUL would end it early. A backslash is itself written as \x5C, so it cannot be
    // mistaken for the start of an escape. The overlong entry has 7 + 58 = 65 bytes, and the
    // message shows the first 7 + 33 = 40 of them before the ellipsis.
    ExpectRuns({
        {{"1234"}, "", 1, "vtdate: '1234" + expected},
        {{"123456789"}, "", 1, "vtdate: '123456789" + expected},
        {{"99a01"}, "", 1, "vtdate: '99a01" + expected},
        {{"$FFF001"}, "", 1, "vtdate: '$FFF001" + expected},
        // Bytes outside printable ASCII are named as \xHH: the message stays text.
        {{"1999\xEF\xBC\x93" "65"}, "", 1, "vtdate: '1999\\xEF\\xBC\\x9365" + expected},
        {{std::string("99\0" "01\t\xFF\\", 8)}, "", 1, "vtdate: '99\\x0001\\x09\\xFF\\x5C" + expected},
        {{"-"}, "", 1, "vtdate: '-" + expected},
        {{"--", "-19365"}, "", 1, "vtdate: '-19365" + expected},
        // Good entries around a refused one still convert.
        {{"1999365", "1234", "19991231"}, "1999/12/31\n365\n", 1, "vtdate: '1234" + expected},
        {{" 1999365 "}, "1999/12/31\n", 0, ""},
        // A blank entry gives a blank line, as a blank line of input does.
        {{"", "1999365", "  "}, "\n1999/12/31\n  \n", 0, ""},
        // An entry takes at most 64 bytes, the blanks around it not counted.
        {{std::string(100, ' ') + "1999365" + std::string(100, ' ')}, "1999/12/31\n", 0, ""},
        {{"1999365" + std::string(58, '0')}, "", 1,
         "vtdate: '1999365" + std::string(33, '0') + "\xE2\x80\xA6' is 65 bytes long: an entry takes at most 64,"
         " the blanks around it not counted\n"},
    }, In1999);
}

TEST(VtDate, WritesIsoDatesAndOrdinalDates)
{
    // A calendar date gives its year as well as its day here, where the label style writes the day
    // alone: 991231 is 1999-365, not 365. That makes the year rules visible: 00991231 stays in
    // year 0099, and 000301 under --no-y2k is day 60 of 1900.
    ExpectRuns({
        {{"--iso", "1999365"}, "1999-12-31\n", 0, ""},
        {{"--iso", "19991231"}, "1999-365\n", 0, ""},
        {{"--iso", "20000101"}, "2000-001\n", 0, ""},
        {{"--iso", "991231"}, "1999-365\n", 0, ""},
        {{"--iso", "--no-y2k", "000301"}, "1900-060\n", 0, ""},
        {{"--iso", "00991231"}, "0099-365\n", 0, ""},
        {{"--iso", "0100001"}, "0100-01-01\n", 0, ""},
        {{"--iso", "99000"}, "1998-12-31\n", 0, ""},
        // ISO 8601 writes no year past 9999 without a sign: such a day is
        // refused, where the label style keeps the window's five digits.
        {{"--iso", "9999365"}, "9999-12-31\n", 0, ""},
        {{"--iso", "9999366"}, "", 1, "vtdate: '9999366' lies after 9999-12-31, and ISO 8601 writes no later year"
                                      " without a sign (without --iso: the day as the window writes it)\n"},
        {{"--iso", "9999999", "1999365"}, "1999-12-31\n", 1,
         "vtdate: '9999999' lies after 9999-12-31, and ISO 8601 writes no later year"
         " without a sign (without --iso: the day as the window writes it)\n"},
        {{"9999366"}, "10000/01/01\n", 0, ""},
    }, In1999);
}

TEST(VtDate, StrictRefusesWhatTheWindowRollsOver)
{
    // The day number must lie within its own year, so 2000366 passes and 1999366 does not. The
    // year is settled first: 0000366 becomes day 366 of 1900, which has 365 days, and is refused.
    ExpectRuns({
        {{"--strict", "1999000"}, "", 1, "vtdate: '1999000' は日付ではありません\n"},
        {{"--strict", "1999366"}, "", 1, "vtdate: '1999366' は日付ではありません\n"},
        {{"--strict", "99999"}, "", 1, "vtdate: '99999' は日付ではありません\n"},
        {{"--strict", "9999999"}, "", 1, "vtdate: '9999999' は日付ではありません\n"},
        {{"--strict", "990230"}, "", 1, "vtdate: '990230' は日付ではありません\n"},
        {{"--strict", "1999001", "1999365", "2000366", "99365"},
         "1999/01/01\n1999/12/31\n2000/12/31\n1999/12/31\n", 0, ""},
        // The year rules stay: 0099 takes the current century, 1999 here.
        {{"--strict", "0099365"}, "1999/12/31\n", 0, ""},
        {{"--strict", "0000366"}, "", 1, "vtdate: '0000366' は日付ではありません\n"},
        {{"--strict", "--iso", "2000366", "20001231"}, "2000-12-31\n2000-366\n", 0, ""},
    }, In1999);
}

// There is no day before 0001/01/01: reached in a current year below 100,
// it is refused, not written as 0000/00/00.
TEST(VtDate, RefusesADayBefore00010101)
{
    // With 50 as the current year the current century starts at year 0, so 0001000 means day 0 of
    // year 1. The two-digit 01000 gets there only with --no-y2k, because 01 would otherwise be
    // 2001. The last case puts an option between two entries.
    ExpectRuns({
        {{"--year", "50", "0001000"}, "", 1, "vtdate: '0001000' は日付ではありません\n"},
        {{"--year", "50", "--no-y2k", "01000"}, "", 1, "vtdate: '01000' は日付ではありません\n"},
        {{"--year", "50", "0001001", "--no-y2k", "01001"}, "0001/01/01\n0001/01/01\n", 0, ""},
    }, In1999);
}

// Without a date from the clock, an entry whose year takes the current
// century is refused for that reason; the others convert. --year stands in
// for the clock.
TEST(VtDate, AClockThatCannotBeReadRefusesOnlyEntriesThatNeedTheCurrentCentury)
{
    const std::string reason = "' takes the current century, but today's date cannot be read from the clock\n";
    // Three of the seven need the current century: 99001, 0099001 and 991231. 00001 does not,
    // since 00 to 50 mean 2000 to 2050 whatever the clock says, and the other three carry their
    // whole year.
    const std::vector<std::string> entries = {"99001", "1999365", "0099001", "19991231", "991231", "00001", "00991231"};
    const std::string converted = "1999/12/31\n365\n2000/01/01\n365\n";
    const std::string refused = "vtdate: '99001" + reason + "vtdate: '0099001" + reason + "vtdate: '991231" + reason;
    // Three kinds of unusable date: an empty one, a year past 9999, and a day that its month does
    // not have.
    for (const TLocalDate unreadable : {TLocalDate{}, TLocalDate{10000, 1, 1}, TLocalDate{1999, 2, 30}}) {
        SCOPED_TRACE(std::to_string(unreadable.Year) + "/" + std::to_string(unreadable.Month));
        ExpectRuns({{entries, converted, 1, refused}}, unreadable);
        std::vector<std::string> withYear = {"--year", "1999"};
        withYear.insert(withYear.end(), entries.begin(), entries.end());
        ExpectRuns({{withYear, "1999/01/01\n1999/12/31\n1999/01/01\n365\n365\n2000/01/01\n365\n", 0, ""}},
                   unreadable);

        // The filter names the line.
        const TRunResult run = RunVtDateWith({}, "1999365\n99001\n", unreadable);
        // The refused line leaves an empty line, so output lines still pair up with input lines.
        EXPECT_EQ(run.Output, "1999/12/31\n\n");
        EXPECT_EQ(run.Errors, "vtdate: line 2: '99001" + reason);
        EXPECT_EQ(run.ExitCode, 1);
    }
}

TEST(VtDate, ReportsUsageErrorsWithExitCode2AndConvertsNothing)
{
    // Good entries stand beside several of these errors and still give no output, so the whole
    // command line has to be checked before anything converts. An option takes the next argument
    // as its value even when that starts with a dash, as in --year -1999. A missing value and an
    // empty one read differently: only the latter ends in "not ''". The long option is cut after
    // 40 bytes, the two dashes and 38 letters.
    ExpectRuns({
        {{"--frobnicate", "1999365"}, "", 2,
         "vtdate: unknown option '--frobnicate' (vtdate --help lists the options)\n"},
        {{"-x"}, "", 2, "vtdate: unknown option '-x' (vtdate --help lists the options)\n"},
        {{"1999365", "--year"}, "", 2, "vtdate: --year needs a year from 1 to 9999\n"},
        {{"--year", "abc", "1999365"}, "", 2, "vtdate: --year needs a year from 1 to 9999, not 'abc'\n"},
        {{"--year", "0", "99001"}, "", 2, "vtdate: --year needs a year from 1 to 9999, not '0'\n"},
        {{"--year", "10000", "99001"}, "", 2, "vtdate: --year needs a year from 1 to 9999, not '10000'\n"},
        {{"--year=", "99001"}, "", 2, "vtdate: --year needs a year from 1 to 9999, not ''\n"},
        {{"--year", "-1999", "99001"}, "", 2, "vtdate: --year needs a year from 1 to 9999, not '-1999'\n"},
        // What came from outside reaches the terminal escaped, control bytes
        // and all, and cut when long.
        {{"--\x1B[2J"}, "", 2, "vtdate: unknown option '--\\x1B[2J' (vtdate --help lists the options)\n"},
        {{"--year", "19\xFF"}, "", 2, "vtdate: --year needs a year from 1 to 9999, not '19\\xFF'\n"},
        {{"--" + std::string(50, 'y')}, "", 2,
         "vtdate: unknown option '--" + std::string(38, 'y') + "\xE2\x80\xA6' (vtdate --help lists the options)\n"},
        // Options that mean nothing together.
        {{"--jde", "--year", "1999", "99001"}, "", 2,
         "vtdate: --year has no meaning with --jde: its years are written whole\n"},
        {{"--no-y2k", "--jde", "99001"}, "", 2,
         "vtdate: --no-y2k has no meaning with --jde: its years are written whole\n"},
        {{"--field", "2", "2026-351"}, "", 2,
         "vtdate: --field converts standard input, not entries on the command line\n"},
        {{"--delimiter", ","}, "", 2, "vtdate: --delimiter goes with --field\n"},
        {{"--header"}, "", 2, "vtdate: --header goes with --field\n"},
        {{"--field", "0"}, "", 2, "vtdate: --field needs a field number from 1 to 999999999, not '0'\n"},
        {{"--field"}, "", 2, "vtdate: --field needs a field number from 1 to 999999999\n"},
        {{"--field=x2"}, "", 2, "vtdate: --field needs a field number from 1 to 999999999, not 'x2'\n"},
        {{"--field", "2", "--delimiter", ",,"}, "", 2,
         "vtdate: --delimiter needs one byte other than a quote or a line end, not ',,'\n"},
        {{"--field", "2", "--delimiter", "\""}, "", 2,
         "vtdate: --delimiter needs one byte other than a quote or a line end, not '\"'\n"},
        {{"--field", "2", "--delimiter=\n"}, "", 2,
         "vtdate: --delimiter needs one byte other than a quote or a line end, not '\\x0A'\n"},
    }, In1999);
}

TEST(VtDate, HelpAndVersionGoWithEveryOptionEvenAWrongOne)
{
    // Plain runs serve as the reference, so rewording the help does not touch this test.
    const TRunResult help = RunVtDateWith({"--help"});
    const TRunResult version = RunVtDateWith({"--version"});
    // In two of these --help stands where --field or --count expects its value, and must still be
    // taken as --help.
    const std::vector<std::vector<std::string>> withHelp = {
        {"--countdown", "--year", "1999", "--help"}, {"--field", "--help"}, {"--help", "--bogus"}, {"--count", "--help"}};
    for (const std::vector<std::string>& arguments : withHelp) {
        const TRunResult run = RunVtDateWith(arguments);
        EXPECT_EQ(run.Output, help.Output) << arguments.front();
        EXPECT_EQ(run.Errors, "");
        EXPECT_EQ(run.ExitCode, 0);
    }
    const std::vector<std::vector<std::string>> withVersion = {
        {"--version", "--count"}, {"--in-text", "1999365", "--version"}, {"--field", "0", "--version"}};
    for (const std::vector<std::string>& arguments : withVersion) {
        const TRunResult run = RunVtDateWith(arguments);
        EXPECT_EQ(run.Output, version.Output) << arguments.front();
        EXPECT_EQ(run.Errors, "");
        EXPECT_EQ(run.ExitCode, 0);
    }
    // After "--" it is an entry like any other.
    EXPECT_EQ(RunVtDateWith({"--", "--version"}).ExitCode, 1);
}

// project()'s version as the top CMakeLists.txt writes it, read when the test
// runs: not the value that the build hands to vtdate as well.
std::string VersionInTopCMakeLists()
{
    // VT_TOP_CMAKELISTS must be a string literal, as the assertion message below joins it to
    // another one. If the file cannot be opened the text is empty, nothing matches and the result
    // is an empty string, which the caller has to check.
    std::ifstream file(VT_TOP_CMAKELISTS);
    // The extra parentheses around the first iterator keep this from being parsed as the
    // declaration of a function.
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // CMake command names ignore case, hence icase. [^)]* cannot pass a closing parenthesis, so a
    // VERSION in some later command is not picked up. From project(x VERSION 1.2.3) group 1 takes
    // 1.2.3.
    const std::regex project(R"(\bproject\s*\([^)]*\bVERSION\s+([0-9]+(\.[0-9]+)*))", std::regex::icase);
    std::smatch match;
    return std::regex_search(text, match, project) ? match[1].str() : std::string();
}

TEST(VtDate, HelpNamesEveryOptionWithAnExampleAndVersionIsTheProgramsVersion)
{
    const TRunResult help = RunVtDateWith({"--help"});
    EXPECT_EQ(help.ExitCode, 0);
    EXPECT_EQ(help.Errors, "");
    // The list is kept by hand: a new option is checked only once it is added here.
    for (const char* option : {"--year", "--no-y2k", "--iso", "--strict", "--jde", "--to", "--count", "--in-text",
                               "--field", "--delimiter", "--header",
                               "--countdown", "--help", "--version"}) {
        SCOPED_TRACE(option);
        // Each option has a line of its own that starts with it, and an
        // example that uses it.
        EXPECT_NE(help.Output.find(std::string("\n  ") + option + " "), std::string::npos);
        // The example has to name the option straight after the program.
        EXPECT_NE(help.Output.find(std::string("vtdate ") + option), std::string::npos);
    }

    const std::string projectVersion = VersionInTopCMakeLists();
    // Stops the test here, so that an unreadable version is reported as such and not as a wrong
    // answer from --version.
    ASSERT_NE(projectVersion, "") << "no project(... VERSION ...) in " VT_TOP_CMAKELISTS;
    // 1234 alone would be refused with exit code 1; --version leaves it unconverted and exits with
    // 0.
    const TRunResult version = RunVtDateWith({"--version", "1234"});
    EXPECT_EQ(version.Output, "vtdate " + projectVersion + "\n");
    EXPECT_EQ(version.ExitCode, 0);
}

TEST(VtDate, CountdownPrintsTheLabelsCountForToday)
{
    // The count runs to 2000/01/01, and "after" means that this day is still to come. From
    // 1999/09/28 it is 2 + 31 + 30 + 31 + 1 = 95 days. By 2025/01/01, 25 years of 365 days and 7
    // leap days make 9132.
    const struct {
        TLocalDate Today;
        const char* Text;
    } cases[] = {
        {{1999, 9, 28}, "95 days after\n"},
        {{1999, 12, 31}, "It's tomorrow\n"},
        {{2000, 1, 1}, "It's today\n"},
        {{2000, 1, 2}, "It's yesterday\n"},
        {{2025, 1, 1}, "9132 days before\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        // The input holds a good entry on purpose: if it were read, its answer would show up in
        // the output.
        const TRunResult run = RunVtDateWith({"--countdown"}, "1999365\n", c.Today);
        // With no entry, the count is all: standard input is not read.
        EXPECT_EQ(run.Output, c.Text);
        EXPECT_EQ(run.ExitCode, 0);
    }

    // A clock that cannot be read is reported, not counted from.
    const TRunResult noDate = RunVtDateWith({"--countdown"}, "", TLocalDate{});
    // The command line was right and only the date was missing, so the exit code is 1, not 2.
    EXPECT_EQ(noDate.Output, "");
    EXPECT_EQ(noDate.Errors, "vtdate: 日付に変換できない値が渡されました\n");
    EXPECT_EQ(noDate.ExitCode, 1);
}

}  // namespace
