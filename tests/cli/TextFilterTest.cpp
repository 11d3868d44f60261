// vtdate --in-text: dates converted where they stand in free text, every
// other byte kept, however the input is cut into pieces, pieces that cut
// dates and times included.
#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RunInPieces.h"
#include "UsageErrors.h"

namespace {

// One text and what --in-text must make of it. Where Output repeats Input, the case demands that
// nothing be converted. A NUL is kept only in a string built with an explicit length, since a
// plain literal ends at its first one.
struct TTextCase {
    std::string What;
    std::vector<std::string> Options;  // besides --in-text
    std::string Input;
    std::string Output;
};

// Errors, exit code and clock are left at TExpectedRun's defaults, so each case also demands an
// empty error output and exit code 0, even where its text holds impossible dates.
void ExpectTextRuns(const std::vector<TTextCase>& cases)
{
    for (const TTextCase& c : cases) {
        std::vector<std::string> arguments = {"--in-text"};
        arguments.insert(arguments.end(), c.Options.begin(), c.Options.end());
        // Pieces of 1, 2 and 5 bytes are shorter than the eight bytes of YYYY-DDD, so they cut
        // every date; 4096 takes each of these short inputs whole.
        ExpectRunInPieces({arguments, c.Input, c.Output}, {1, 2, 5, 4096}, c.What);
    }
}

TEST(TextFilter, ConvertsTheDatesThatStandAlone)
{
    // Day 253 of 2026 is 10 September, as 243 days pass before that month; day 60 of 2024 is 29
    // February, 31 + 29. The literals with bytes of another script are split before the year
    // because a hex escape would otherwise swallow its digits.
    ExpectTextRuns({
        {"a log line", {}, "2026-253 14:03:07 host app[42]: started\n", "2026-09-10 14:03:07 host app[42]: started\n"},
        {"each keeps its separator", {}, "2026/253 and 2026-253\n", "2026/09/10 and 2026-09-10\n"},
        {"--iso writes '-' for all", {"--iso"}, "2026/253 and 2026-253\n", "2026-09-10 and 2026-09-10\n"},
        {"in a file name", {}, "backup-2026-253.tar\n", "backup-2026-09-10.tar\n"},
        {"after = and before ;", {}, "id=2026-253;\n", "id=2026-09-10;\n"},
        {"in brackets", {}, "(2026/253)\n", "(2026/09/10)\n"},
        {"in quotes, before a comma", {}, "\"2026-253\",\n", "\"2026-09-10\",\n"},
        {"at the start and the end of the input", {}, "2026-001", "2026-01-01"},
        {"between letters of another script", {}, "\xE6\x97\xA5\xE4\xBB\x98" "2026/001\xE3\x81\xA7\n",
         "\xE6\x97\xA5\xE4\xBB\x98" "2026/01/01\xE3\x81\xA7\n"},
        {"a chain's link that is no number", {}, "a-2026-253-x\n", "a-2026-09-10-x\n"},
        {"many on a line", {}, "2024-060,2024-366,0001-001,9999-365\n", "2024-02-29,2024-12-31,0001-01-01,9999-12-31\n"},
    });
}

TEST(TextFilter, LeavesWhatIsNoDateOrDoesNotStandAlone)
{
    // A '-' or '/' next to a date rules it out when a number stands beyond it, while a letter
    // there, as in a-2026-253-x above, does not. 2011-366 stays because 2011 has 365 days. The
    // mixed separators need --to ordinal: without it no calendar date is converted, and the case
    // would prove nothing.
    ExpectTextRuns({
        {"a digit before", {}, "12026-253\n", "12026-253\n"},
        {"a digit after", {}, "2026-2530\n", "2026-2530\n"},
        {"a number joined after", {}, "2026-253-7 2026/253/7\n", "2026-253-7 2026/253/7\n"},
        {"a number joined before", {}, "1-2026-253 1/2026/253\n", "1-2026-253 1/2026/253\n"},
        {"a letter before", {}, "v2026-253\n", "v2026-253\n"},
        {"a letter after", {}, "2026-253b\n", "2026-253b\n"},
        {"a day that is not", {}, "2026-400 2011-366 2026-000 0000-001\n", "2026-400 2011-366 2026-000 0000-001\n"},
        {"a calendar date, unless --to ordinal", {}, "2026-12-17 2026/12/17\n", "2026-12-17 2026/12/17\n"},
        {"mixed separators", {"--to", "ordinal"}, "2026-12/17\n", "2026-12/17\n"},
        {"a year of five digits or three", {}, "12026/253 026/253\n", "12026/253 026/253\n"},
        {"a time after the '/' form", {}, "2026/253T14:03\n", "2026/253T14:03\n"},
    });
}

TEST(TextFilter, KeepsTheTimeOfADateTimeAndRefusesWhatIsNoTime)
{
    // The time's bytes are copied unchanged and its offset never moves the date. When what follows
    // the T is no time, the date stays too; a lone colon or full stop after a complete time merely
    // ends it.
    ExpectTextRuns({
        {"CCSDS time code B", {}, "AOS 2026-253T14:03:07.125Z\n", "AOS 2026-09-10T14:03:07.125Z\n"},
        {"hh:mm with an offset", {}, "2026-253T14:03+02:00 up\n", "2026-09-10T14:03+02:00 up\n"},
        {"a leap second, a comma", {}, "2016-366T23:59:60,5Z\n", "2016-12-31T23:59:60,5Z\n"},
        {"a colon after the time is no part of it", {}, "2026-253T14:03:07: ready\n", "2026-09-10T14:03:07: ready\n"},
        {"a full stop after the time", {}, "at 2026-253T14:03:07.\n", "at 2026-09-10T14:03:07.\n"},
        {"no time after the T", {}, "2026-253T 2026-253Tfoo 2026-253T25:00 2026-253T14:60\n",
         "2026-253T 2026-253Tfoo 2026-253T25:00 2026-253T14:60\n"},
        {"an unknown zone letter", {}, "2026-253T14:03X\n", "2026-253T14:03X\n"},
        {"a fraction of ten digits", {}, "2026-253T14:03:07.1234567890Z\n", "2026-253T14:03:07.1234567890Z\n"},
        {"an offset that is not one", {}, "2026-253T14:03-5\n", "2026-253T14:03-5\n"},
        {"to ordinal dates", {"--to", "ordinal"}, "2026-09-10T14:03:07.125+02:00\n", "2026-253T14:03:07.125+02:00\n"},
    });
}

TEST(TextFilter, ConvertsCalendarDatesToOrdinalOnesWithToOrdinal)
{
    // 17 December 2026 is day 351: 334 days to the end of November, plus 17. A date already in the
    // wanted form passes unchanged.
    ExpectTextRuns({
        {"each keeps its separator", {"--to", "ordinal"}, "2026-12-17 2026/12/17 2026-253\n",
         "2026-351 2026/351 2026-253\n"},
        {"--iso", {"--to", "ordinal", "--iso"}, "2026/12/17\n", "2026-351\n"},
        {"impossible dates stay", {"--to", "ordinal"}, "2026-02-29 2026-13-01 2026-12-17-1\n",
         "2026-02-29 2026-13-01 2026-12-17-1\n"},
        {"--to calendar is the default", {"--to", "calendar"}, "2026-253 2026-12-17\n", "2026-09-10 2026-12-17\n"},
    });
}

TEST(TextFilter, PassesBytesOfEveryKindAndLinesOfAnyLength)
{
    // The explicit length carries the text past its first NUL. 27 counts the 26 bytes written and
    // the literal's closing NUL; two dates, each growing by two bytes, make 31.
    const std::string binary("\x00\xFF\xFE 2026-253\x00\r\n\x80-2026/001\x01", 27);
    const std::string binaryOut("\x00\xFF\xFE 2026-09-10\x00\r\n\x80-2026/01/01\x01", 31);
    const std::string huge(3 << 20, 'x');
    const std::string longLine = huge + " 2026-253 " + huge + "-2026-253\n2026-001";
    const std::string longOut = huge + " 2026-09-10 " + huge + "-2026-09-10\n2026-01-01";
    ExpectTextRuns({{"NUL, invalid UTF-8, CR LF, no last LF", {}, binary, binaryOut}, {"no input", {}, "", ""}});
    // Both sizes are far below the line's length, so it never arrives in one piece, and pieces of
    // 7 still cut every date.
    ExpectRunInPieces({{"--in-text"}, longLine, longOut}, {7, 70000}, "a line of 6 MiB");
}

TEST(TextFilter, TakesOnlyWhatMeansSomethingInText)
{
    // Each entry pairs the arguments with the message expected for them. The --jde entry puts
    // --in-text last, so the refusal must not depend on the order of the two.
    ExpectUsageErrors({
        {{"--in-text", "2026-253"}, "--in-text converts standard input, not entries on the command line"},
        {{"--in-text", "--field", "2"}, "--field has no meaning with --in-text"},
        {{"--in-text", "--header"}, "--header has no meaning with --in-text"},
        {{"--jde", "--in-text"}, "--jde has no meaning with --in-text: it reads only four-digit years"},
        {{"--in-text", "--year", "1999"}, "--year has no meaning with --in-text: it reads only four-digit years"},
        {{"--in-text", "--no-y2k"}, "--no-y2k has no meaning with --in-text: it reads only four-digit years"},
        {{"--in-text", "--strict"}, "--strict has no meaning with --in-text"},
        {{"--in-text", "--to", "julian"}, "--to needs calendar, ordinal or week, not 'julian'"},
    });
}

}  // namespace
