// What stands at the edges of real input, in every mode: the byte order mark
// that Excel writes at the start of a "CSV UTF-8" export, blank lines,
// dates padded with blanks as fixed-width records write them, and an input
// that fails part way.
#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RunInPieces.h"

namespace {

const std::string Mark = "\xEF\xBB\xBF";

// The day after the exports' last date.
const TLocalDate InDecember2026{2026, 12, 18};

struct TModeCase {
    const char* Name;
    std::vector<std::string> Arguments;
    std::string Input;
    std::string Output;
};

// Each case in pieces of every size that cuts the mark and the lines apart.
void ExpectEveryPiece(const TModeCase& c, const std::string& errors = "", int exitCode = 0)
{
    ExpectRunInPieces({c.Arguments, c.Input, c.Output, errors, exitCode, InDecember2026}, {1, 2, 3, 4, 5, 4096},
                      c.Name);
}

// The bytes of Excel's own "CSV UTF-8 (Comma delimited)" export of a sheet
// whose first column holds ordinal dates: the mark, then CR LF lines.
TEST(InputEdges, AByteOrderMarkPassesAndTheFirstLineIsReadAfterIt)
{
    const std::vector<TModeCase> cases = {
        {"lines", {}, Mark + "2026351\r\n2026001\r\n", Mark + "2026/12/17\n2026/01/01\n"},
        {"lines, ISO", {"--iso"}, Mark + "2026-12-17\n", Mark + "2026-351\n"},
        {"field 1", {"--field", "1", "--delimiter", ","}, Mark + "2026-351,Widget\r\n2026-001,Gear\r\n",
         Mark + "2026/12/17,Widget\r\n2026/01/01,Gear\r\n"},
        {"field 1 quoted", {"--field", "1", "--delimiter", ","}, Mark + "\"2026-351\",Widget\r\n",
         Mark + "\"2026/12/17\",Widget\r\n"},
        {"field 2", {"--field", "2", "--delimiter", ","}, Mark + "Widget,2026-351\r\n",
         Mark + "Widget,2026/12/17\r\n"},
        {"header", {"--field", "1", "--delimiter", ",", "--header"}, Mark + "Date,Item\r\n2026-351,Widget\r\n",
         Mark + "Date,Item\r\n2026/12/17,Widget\r\n"},
        {"text", {"--in-text"}, Mark + "2026-351 shipped\n", Mark + "2026-12-17 shipped\n"},
        {"counts", {"--count", "excel"}, Mark + "46373\n", Mark + "2026/12/17\n"},
        {"the mark alone", {}, Mark, Mark},
        {"the mark and a blank line", {}, Mark + "\n", Mark + "\n"},
    };
    for (const TModeCase& c : cases) ExpectEveryPiece(c);
}

// Only the mark at the very start is no part of a line: bytes that merely
// begin like it, or a mark further on, are the line's own.
TEST(InputEdges, OnlyAWholeMarkAtTheStartIsPassedOver)
{
    ExpectEveryPiece({"part of a mark", {"--in-text"}, "\xEF\xBB" "2026-351\n", "\xEF\xBB" "2026-12-17\n"});
    ExpectEveryPiece({"a mark on line 2", {"--field", "1"}, "2026-351\n" + Mark + "2026-351\n", "2026/12/17\n" + Mark + "2026-351\n"},
                     "vtdate: line 2, field 1: '\\xEF\\xBB\\xBF2026-351' is not an entry: 5 or 7 digits (YYDDD,"
                     " YYYYDDD) or 6 or 8 digits (YYMMDD, YYYYMMDD), or the same with / or - (YY-DDD, YYYY-DDD,"
                     " YY-MM-DD, YYYY-MM-DD), or an ISO 8601 date-time (YYYY-DDDThh:mm:ss, YYYY-MM-DDThh:mm:ss),"
                     " or a week date (YYYY-Www-D, YYYYWwwD)\n",
                     1);
    ExpectEveryPiece({"a mark twice", {}, Mark + Mark + "2026351\n", Mark + "\n"},
                     "vtdate: line 1: '\\xEF\\xBB\\xBF2026351' is not an entry: 5 or 7 digits (YYDDD, YYYYDDD) or 6"
                     " or 8 digits (YYMMDD, YYYYMMDD), or the same with / or - (YY-DDD, YYYY-DDD, YY-MM-DD,"
                     " YYYY-MM-DD), or an ISO 8601 date-time (YYYY-DDDThh:mm:ss, YYYY-MM-DDThh:mm:ss),"
                     " or a week date (YYYY-Www-D, YYYYWwwD)\n",
                     1);
}

// A blank line is a blank date: it gives itself back with no message in
// every mode, so --jde reads back the blank dates it writes.
TEST(InputEdges, ABlankLineGivesABlankLineInEveryMode)
{
    const std::vector<TModeCase> cases = {
        {"lines", {}, "2026351\n\n  \t\n\r\n2026001\n", "2026/12/17\n\n  \t\n\r\n2026/01/01\n"},
        {"JD Edwards, both ways", {"--jde"}, "126351\n\n0\n", "2026/12/17\n\n\n"},
        {"counts", {"--count", "unix"}, "\n0\n", "\n1970/01/01\n"},
        {"field", {"--field", "2", "--delimiter", ","}, "a,2026-351\n\nb, \n", "a,2026/12/17\n\nb, \n"},
        {"text", {"--in-text"}, "\n\n", "\n\n"},
    };
    for (const TModeCase& c : cases) ExpectEveryPiece(c);
    // What --jde writes for its blank date reads back.
    const TRunResult written = RunVtDateWith({"--jde"}, "0\n2026-12-17\n");
    EXPECT_EQ(RunVtDateWith({"--jde"}, written.Output).Output, "\n2026/12/17\n");
}

// Fixed-width records pad their dates: the blanks around a field do not
// count toward the 64 bytes an entry may take, and are kept as they were.
TEST(InputEdges, BlanksAroundAFieldAreKeptAndDoNotCount)
{
    const std::string card = std::string(30, ' ') + "2026-351" + std::string(42, ' ');  // an 80-column card
    const std::string wide = std::string(1000, ' ') + "2026-351" + std::string(3000, ' ');
    const std::vector<TModeCase> cases = {
        {"a card image", {"--field", "2", "--delimiter", "|"}, "A|" + card + "|B\n",
         "A|" + std::string(30, ' ') + "2026/12/17" + std::string(42, ' ') + "|B\n"},
        {"a wide column, last", {"--field", "2", "--delimiter", "|"}, "A|" + wide + "\r\n",
         "A|" + std::string(1000, ' ') + "2026/12/17" + std::string(3000, ' ') + "\r\n"},
        {"a quoted padded field", {"--field", "1", "--delimiter", ","}, "\"" + card + "\",x\n",
         "\"" + std::string(30, ' ') + "2026/12/17" + std::string(42, ' ') + "\",x\n"},
    };
    for (const TModeCase& c : cases) ExpectEveryPiece(c);
}

TEST(InputEdges, AFieldTooLongIsKeptAndNamedWithItsLength)
{
    const std::string tooLong = "2026-351" + std::string(57, 'x');  // 65 bytes
    const std::string tooWide = std::string(5000, ' ') + "2026-351";
    ExpectEveryPiece({"between its blanks", {"--field", "2", "--delimiter", ","},
                      "a,  " + tooLong + "  ,b\n", "a,  " + tooLong + "  ,b\n"},
                     "vtdate: line 1, field 2: '2026-351" + std::string(32, 'x') +
                         "\xE2\x80\xA6' is 65 bytes long: an entry takes at most 64, the blanks around it not counted\n",
                     1);
    ExpectEveryPiece({"with its blanks", {"--field", "2", "--delimiter", ","}, "a," + tooWide + "\r\n",
                      "a," + tooWide + "\r\n"},
                     "vtdate: line 1, field 2: '2026-351' stands in 5008 bytes with the blanks around it, and at most"
                     " 4096 are read around an entry\n",
                     1);
    ExpectEveryPiece({"under --count", {"--count", "excel"}, tooLong + "\n", "\n"},
                     "vtdate: line 1: '2026-351" + std::string(32, 'x') +
                         "\xE2\x80\xA6' is 65 bytes long: a count of excel days, or a date, takes at most 64, the"
                         " blanks around it not counted\n",
                     1);
    // Blanks only, however many, are a blank field.
    ExpectEveryPiece({"blank", {"--field", "2", "--delimiter", ","}, "a," + std::string(6000, ' ') + "\n",
                      "a," + std::string(6000, ' ') + "\n"});
}

// A disk that fails part way: every byte read before the failure has gone
// out, the held bytes too, and then the run fails as it always did.
TEST(InputEdges, BytesReadBeforeAFailedReadGoOutFirst)
{
    struct TFailCase {
        const char* Name;
        std::vector<std::string> Arguments;
        std::string Read;
        std::string Output;
    };
    const std::vector<TFailCase> cases = {
        // The bytes held back for the dates at a block's end go out as they
        // were: what would have followed them is unknown.
        {"text", {"--in-text"}, "up 2026-351 and 2026-0", "up 2026-351 and 2026-0"},
        {"text, a date cut", {"--in-text"}, "2026-351", "2026-351"},
        {"field, in the field", {"--field", "2", "--delimiter", ","}, "a,2026-351\nb,2026-3",
         "a,2026/12/17\nb,2026-3"},
        {"field, after it", {"--field", "1", "--delimiter", ","}, "2026-351,x\n2026-001,y", "2026/12/17,x\n2026/01/01,y"},
        {"field, past the held room", {"--field", "1", "--delimiter", ","}, std::string(5000, ' '),
         std::string(5000, ' ')},
        {"lines", {}, "2026351\n2026-0", "2026/12/17\n"},
        {"the mark alone", {"--in-text"}, Mark.substr(0, 2), Mark.substr(0, 2)},
    };
    for (const TFailCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::vector<std::string_view> arguments(c.Arguments.begin(), c.Arguments.end());
        TFailingSource input(c.Read);
        TTextSink output;
        TTextSink errors;
        const TFixedClock clock(InDecember2026);
        EXPECT_EQ(RunVtDate(arguments, {input, output, errors}, clock), 1);
        EXPECT_EQ(output.Text, c.Output);
        EXPECT_EQ(errors.Text, "vtdate: cannot read standard input: Input/output error\n");
    }
}

}  // namespace
