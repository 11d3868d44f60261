// vtdate on one field of CSV and TSV lines: the field converted, every
// other byte of the line as it was, whatever the quotes, blank cells, line
// ends and refusals around it, and however the input is cut into pieces.
#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Messages.h"
#include "RunInPieces.h"
#include "UsageErrors.h"
#include "cli/streams/ByteStreams.h"

namespace {

struct TFieldCase {
    std::string What;
    std::vector<std::string> Arguments;
    std::string Input;
    std::string Output;
    std::string Errors;
};

const std::string NotAnEntry = NotAnEntryTail + "\n";

const std::vector<std::string> CsvField2 = {"--iso", "--field", "2", "--delimiter", ","};

// A refusal of a field ends the run with code 1.
TExpectedRun ExpectedRunOf(const TFieldCase& c)
{
    return {c.Arguments, c.Input, c.Output, c.Errors, c.Errors.empty() ? 0 : 1};
}

void ExpectFieldRuns(const std::vector<TFieldCase>& cases)
{
    for (const TFieldCase& c : cases) ExpectRunInPieces(ExpectedRunOf(c), {1, 2, 5, 4096}, c.What);
}

// The same cases again, read in the reader's whole blocks.
void ExpectFieldRunsInWholeBlocks(const std::vector<TFieldCase>& cases)
{
    for (const TFieldCase& c : cases) {
        ExpectRunInPieces(ExpectedRunOf(c), {InputBlockSize}, c.What + ", in whole blocks");
    }
}

TEST(FieldFilter, ConvertsOneFieldAndLeavesTheRestOfTheLine)
{
    ExpectFieldRuns({
        {"a CSV export with a header", {"--iso", "--field", "2", "--delimiter", ",", "--header"},
         "id,date,amount\n1,2026-253,10.50\n2,2026-351,7\n",
         "id,date,amount\n1,2026-09-10,10.50\n2,2026-12-17,7\n", ""},
        {"TSV, the default delimiter", {"--field", "3"}, "a\tb\t1999365\tc\n", "a\tb\t1999/12/31\tc\n", ""},
        {"the first field", {"--field", "1", "--delimiter", ";"}, "19991231;x;y\n", "365;x;y\n", ""},
        {"the last field, CR LF kept", CsvField2, "1,2026-351\r\n2,2026-001\r\n", "1,2026-12-17\r\n2,2026-01-01\r\n", ""},
        {"the last line without LF", CsvField2, "1,2026-351\n2,2026-001", "1,2026-12-17\n2,2026-01-01", ""},
        {"blanks around the entry kept", CsvField2, "1,  2026-351 ,x\n", "1,  2026-12-17 ,x\n", ""},
        {"a quoted field keeps its quotes", CsvField2, "1,\"2026-351\",x\n", "1,\"2026-12-17\",x\n", ""},
        {"blanks inside the quotes", CsvField2, "1,\" 2026-351 \",x\n", "1,\" 2026-12-17 \",x\n", ""},
        {"a delimiter inside quotes does not part", CsvField2, "\"Smith, J.\",2026-351,\"a,b\"\n",
         "\"Smith, J.\",2026-12-17,\"a,b\"\n", ""},
        {"doubled quotes inside quotes", CsvField2, "\"say \"\"hi, there\"\"\",2026-351,x\n",
         "\"say \"\"hi, there\"\"\",2026-12-17,x\n", ""},
        {"JD Edwards dates and the blank date", {"--jde", "--field", "2", "--delimiter", ","},
         "A,126351,B\nA,0,B\nA,\"99365\",B\nA,1999/12/31,B\n", "A,2026/12/17,B\nA,,B\nA,\"1999/12/31\",B\nA,99365,B\n", ""},
        {"more fields than asked for, and bytes of any kind around", CsvField2,
         "\xFF\x01,1999365,\xE6\x97\xA5,,,\n", "\xFF\x01,1999-12-31,\xE6\x97\xA5,,,\n", ""},
    });
}

TEST(FieldFilter, LeavesBlankCellsAsTheyAre)
{
    ExpectFieldRuns({
        {"empty, blanks only, empty quotes and quoted blanks", CsvField2,
         "1,,x\n2,   ,x\n3,\"\",x\n4,\"  \",x\n5,\t\n6,\n", "1,,x\n2,   ,x\n3,\"\",x\n4,\"  \",x\n5,\t\n6,\n", ""},
        {"a very long blank cell", CsvField2, "1," + std::string(200, ' ') + ",x\n",
         "1," + std::string(200, ' ') + ",x\n", ""},
    });
}

// A refused field is kept: the line is written as it was, and one message
// names the line, counted from the header, and the field.
TEST(FieldFilter, KeepsRefusedFieldsAndShortLinesAndNamesThem)
{
    const std::string longField = std::string(100, '7');
    ExpectFieldRuns({
        {"refused fields and a short line among good ones", {"--iso", "--field", "2", "--delimiter", ",", "--header"},
         "id,date\n1,2026-351\n2,2026-400x\n3\n4,1999-02-30,z\n5,\"2026/12-17\"\n6,2026-001\n",
         "id,date\n1,2026-12-17\n2,2026-400x\n3\n4,1999-02-30,z\n5,\"2026/12-17\"\n6,2026-01-01\n",
         "vtdate: line 3, field 2: '2026-400x" + NotAnEntry +
             "vtdate: line 4, field 2: the line has only 1 field\n"
             "vtdate: line 5, field 2: '1999-02-30' は日付ではありません\n"
             "vtdate: line 6, field 2: '2026/12-17" + NotAnEntry},
        {"a field longer than any entry streams through", CsvField2, "1," + longField + ",x\n2,2026-351\n",
         "1," + longField + ",x\n2,2026-12-17\n",
         "vtdate: line 1, field 2: '" + longField.substr(0, 40) +
             "\u2026' is 100 bytes long: an entry takes at most 64, the blanks around it not counted\n"},
        {"a blank line passes, a short one is refused", {"--field", "3"}, "\na\tb\n",
         "\na\tb\n", "vtdate: line 2, field 3: the line has only 2 fields\n"},
        {"blanks alone are no blank line", CsvField2, "   \n", "   \n", "vtdate: line 1, field 2: the line has only 1 field\n"},
        {"an unclosed quote runs to the line's end", CsvField2, "1,\"2026-351,x\n2,2026-351\n",
         "1,\"2026-351,x\n2,2026-12-17\n", "vtdate: line 1, field 2: '\"2026-351,x" + NotAnEntry},
        {"a quote inside an unquoted field is a byte of it", CsvField2, "1,20\"26-351,x\n",
         "1,20\"26-351,x\n", "vtdate: line 1, field 2: '20\"26-351" + NotAnEntry},
        {"--strict and the window's messages", {"--strict", "--field", "2", "--delimiter", "|"},
         "a|1999366|b\n", "a|1999366|b\n", "vtdate: line 1, field 2: '1999366' は日付ではありません\n"},
    });
}

// Exports end with a blank line, and some have them between records: an
// empty line, or a CR alone, is no record and passes whatever the field.
TEST(FieldFilter, PassesBlankLinesWhateverTheField)
{
    ExpectFieldRuns({
        {"a blank last line", CsvField2, "a,1999365\n\n", "a,1999-12-31\n\n", ""},
        {"blank lines with CR LF", CsvField2, "\r\na,1999365\r\n\r\n", "\r\na,1999-12-31\r\n\r\n", ""},
        {"a CR alone at the end of the input", CsvField2, "a,1999365\n\r", "a,1999-12-31\n\r", ""},
        {"field 1", {"--field", "1"}, "\n1999365\n\r\n", "\n1999/12/31\n\r\n", ""},
        {"field 9 after a header", {"--field", "9", "--header"}, "h\n\n\r\n", "h\n\n\r\n", ""},
    });
}

// The line's end is never part of the field: its 4096 bytes with blanks
// are counted without the CR of a CR LF, as the line filter counts a line's.
TEST(FieldFilter, CountsTheFieldWithoutTheLineEnd)
{
    const std::string blanks(4089, ' ');
    const std::string longest = blanks + "1999365";  // 4096 bytes
    const std::string tooLong = " " + longest;
    ExpectFieldRuns({
        {"4096 bytes before LF", CsvField2, "a," + longest + "\n", "a," + blanks + "1999-12-31\n", ""},
        {"4096 bytes before CR LF", CsvField2, "a," + longest + "\r\n", "a," + blanks + "1999-12-31\r\n", ""},
        {"4096 bytes before CR at the input's end", CsvField2, "a," + longest + "\r", "a," + blanks + "1999-12-31\r",
         ""},
        {"4096 bytes of field 1 before CR LF", {"--field", "1"}, longest + "\r\n", blanks + "1999/12/31\r\n", ""},
        {"4097 bytes before CR LF", CsvField2, "a," + tooLong + "\r\n", "a," + tooLong + "\r\n",
         "vtdate: line 1, field 2: '1999365' stands in 4097 bytes with the blanks around it, and at most 4096 are"
         " read around an entry\n"},
    });
}

// A result that held the delimiter would make new fields of the line: such a
// delimiter is a usage error, and one that no result holds works as ever.
TEST(FieldFilter, RefusesADelimiterThatAResultMayHold)
{
    ExpectUsageErrors({
        {{"--field", "1", "--delimiter", "/"},
         "--delimiter '/' stands in every calendar date written (1999/12/31), which would part the line anew:"
         " add --iso, or choose another delimiter"},
        {{"--field", "1", "--delimiter", "/", "--jde"},
         "--delimiter '/' stands in every calendar date written (1999/12/31), which would part the line anew:"
         " add --iso, or choose another delimiter"},
        {{"--iso", "--field", "1", "--delimiter", "-"},
         "--delimiter '-' stands in every date that --iso writes (1999-12-31), which would part the line anew:"
         " leave out --iso, or choose another delimiter"},
        {{"--jde", "--iso", "--field", "1", "--delimiter=-"},
         "--delimiter '-' stands in every date that --iso writes (1999-12-31), which would part the line anew:"
         " leave out --iso, or choose another delimiter"},
        {{"--field", "2", "--delimiter", "7"},
         "--delimiter '7' is a digit, and every result holds digits: the converted field would part the line anew"},
        // --to ordinal writes no calendar date, but --iso writes YYYY-DDD.
        {{"--iso", "--to", "ordinal", "--field", "1", "--delimiter", "-"},
         "--delimiter '-' stands in every ordinal date that --iso writes (1999-365), which would part the line anew:"
         " leave out --iso, or choose another delimiter"},
        // Counts give dates whatever --to says.
        {{"--count", "mjd", "--to", "ordinal", "--field", "1", "--delimiter", "/"},
         "--delimiter '/' stands in every calendar date written (1999/12/31), which would part the line anew:"
         " add --iso, or choose another delimiter"},
    });
    ExpectFieldRuns({
        {"/ with --iso", {"--iso", "--field", "1", "--delimiter", "/"}, "1999365/x\n", "1999-12-31/x\n", ""},
        {"- in the label style", {"--field", "2", "--delimiter", "-"}, "a-1999365-b\n", "a-1999/12/31-b\n", ""},
        // Days of the year hold no '/', and the ordinal dates stay as they were.
        {"/ with --to ordinal", {"--to", "ordinal", "--field", "2", "--delimiter", "/"},
         "logs/19991231/1999365/app.log\n", "logs/365/1999365/app.log\n", ""},
        {"- with --to calendar in the label style", {"--to", "calendar", "--field", "2", "--delimiter", "-"},
         "a-1999365-19991231\n", "a-1999/12/31-19991231\n", ""},
    });
}

// A line of any length streams through: only the field is held.
TEST(FieldFilter, StreamsLinesLargerThanItsBlocks)
{
    const std::string huge(3 << 20, 'x');
    const std::string input = huge + ",2026-351," + huge + "\n" + "1," + huge + "\n" + "2,2026-001";
    const std::string output = huge + ",2026-12-17," + huge + "\n" + "1," + huge + "\n" + "2,2026-01-01";
    const std::string errors = "vtdate: line 2, field 2: '" + huge.substr(0, 40) + "\u2026' is " +
                               std::to_string(huge.size()) +
                               " bytes long: an entry takes at most 64, the blanks around it not counted\n";
    ExpectRunInPieces({CsvField2, input, output, errors, 1}, {7, 70000});
}

// Lines lie at every place of the blocks they are read in, and a long first
// field puts the converted one as far from the line's start as it likes:
// the field is found all the same, and so is a line's end before it.
TEST(FieldFilter, FindsTheFieldWhereverTheLinePutsIt)
{
    TFieldCase second{"field 2 after first fields of every width", CsvField2, "", "", ""};
    TFieldCase third{"field 3 after first fields of every width", {"--iso", "--field", "3", "--delimiter", ";"}, "", "", ""};
    std::size_t line = 0;
    for (std::size_t width = 0; width <= 140; ++width) {
        const std::string first(width, 'x');
        const std::string lineEnd = width % 2 == 0 ? "\n" : "\r\n";
        second.Input += first + ",2026-351,item\n" + first + ",1999365" + lineEnd + first + lineEnd;
        second.Output += first + ",2026-12-17,item\n" + first + ",1999-12-31" + lineEnd + first + lineEnd;
        line += 3;
        if (width > 0) second.Errors += "vtdate: line " + std::to_string(line) + ", field 2: the line has only 1 field\n";
        third.Input += "a;" + first + "; 2026-001 ;" + first + lineEnd;
        third.Output += "a;" + first + "; 2026-01-01 ;" + first + lineEnd;
    }
    ExpectFieldRuns({second, third});
    ExpectFieldRunsInWholeBlocks({second, third});
}

// A line one field short is refused, never read on into the next line,
// whose first field would stand where the missing one does; and that next
// line converts its own. For each field number up to one past the first
// few, which have loops of their own.
TEST(FieldFilter, ReadsNoFieldPastItsLine)
{
    std::vector<TFieldCase> cases;
    for (int field = 1; field <= 5; ++field) {
        const std::string number = std::to_string(field);
        TFieldCase c{"field " + number, {"--iso", "--field", number, "--delimiter", ","}, "", "", ""};
        std::string shortLine;  // field - 1 fields; for field 1, a blank line, which passes
        for (int i = 1; i < field; ++i) shortLine += i == 1 ? "b" : ",b";
        std::string next = "2026-001,";  // the date that the short line must not take
        std::string converted = field == 1 ? "2026-01-01," : next;
        for (int i = 2; i < field; ++i) {
            next += "b,";
            converted += "b,";
        }
        if (field > 1) {
            next += "2026-002,";
            converted += "2026-01-02,";
        }
        for (int round = 0; round < 3; ++round) {
            c.Input += shortLine + "\n" + next + "x\n";
            c.Output += shortLine + "\n" + converted + "x\n";
            if (field == 1) continue;
            const std::string fields = std::to_string(field - 1) + (field == 2 ? " field" : " fields");
            c.Errors += "vtdate: line " + std::to_string(2 * round + 1) + ", field " + number + ": the line has only " +
                        fields + "\n";
        }
        cases.push_back(c);
    }
    ExpectFieldRuns(cases);
    ExpectFieldRunsInWholeBlocks(cases);
}

// The bytes between two converted fields go out as they were, however many
// lines they span and whatever those lines hold: blank fields, a refused
// entry, short lines.
TEST(FieldFilter, KeepsTheLinesBetweenConvertedFields)
{
    std::vector<TFieldCase> cases;
    for (const std::size_t gap : {0u, 1u, 2u, 40u, 300u}) {
        TFieldCase c{std::to_string(gap) + " lines between", CsvField2, "a,2026-351,b\n", "a,2026-12-17,b\n", ""};
        for (std::size_t i = 0; i < gap; ++i) {
            const std::string line = i == gap / 2 ? "r,2026-400x,c\n"
                                     : i % 3 == 0 ? "b," + std::string(40, ' ') + ",c\n"
                                                  : "short" + std::to_string(i) + "\n";
            c.Input += line;
            c.Output += line;
            const std::string number = std::to_string(i + 2);
            if (i == gap / 2) {
                c.Errors += "vtdate: line " + number + ", field 2: '2026-400x" + NotAnEntry;
            } else if (i % 3 != 0) {
                c.Errors += "vtdate: line " + number + ", field 2: the line has only 1 field\n";
            }
        }
        c.Input += "c,2026-001\n";
        c.Output += "c,2026-01-01\n";
        cases.push_back(c);
    }
    ExpectFieldRuns(cases);
    ExpectFieldRunsInWholeBlocks({cases.back()});
}

// Quotes part a line only up to the converted field; past it they are bytes
// like any other. Lines with and without them follow each other in a block.
TEST(FieldFilter, ReadsQuotesOnlyUpToTheField)
{
    const std::string lines[][2] = {
        {"1,2026-351,\"a,b\"\n", "1,2026-12-17,\"a,b\"\n"},
        {"\"x,y\",2026-351,z\n", "\"x,y\",2026-12-17,z\n"},
        {"2,2026-001,\"\n", "2,2026-01-01,\"\n"},
        {"\"\",\"2026-001\"\r\n", "\"\",\"2026-01-01\"\r\n"},
        {"3,2026-002,say \"\"hi\"\"\n", "3,2026-01-02,say \"\"hi\"\"\n"},
    };
    TFieldCase c{"quoted and unquoted lines", CsvField2, "", "", ""};
    for (int round = 0; round < 60; ++round) {
        for (const auto& line : lines) {
            c.Input += line[0];
            c.Output += line[1];
        }
    }
    ExpectFieldRuns({c});
}

// A block of short lines, each converted, comes out longer than it went in:
// the results outgrow the block that was read.
TEST(FieldFilter, ConvertsEveryLineOfAFullBlock)
{
    std::string input;
    std::string output;
    for (int line = 0; input.size() < 3 * InputBlockSize; ++line) {
        const std::string number = std::to_string(line % 1000);
        input += number + ",2026-351\n" + number + ",99001\n";
        output += number + ",2026-12-17\n" + number + ",1999-01-01\n";
    }
    ExpectRunInPieces({CsvField2, input, output}, {4096, InputBlockSize});
}

// A read shorter than the one before leaves that one's bytes behind it in
// the block, line ends among them: none of them may end the last line.
TEST(FieldFilter, EndsNoLineAtBytesPastTheInput)
{
    const std::size_t piece = 4096;
    const std::string line = "0000,2026-001,x\n";
    std::string input;
    std::string output;
    while (input.size() < piece) {
        input += line;
        output += "0000,2026-01-01,x\n";
    }
    ASSERT_EQ(input.size(), piece);  // the last read holds the last line alone
    const TFieldCase lasts[] = {
        {"a date", {}, "1,2026-002", "1,2026-01-02", ""},
        {"a date cut short", {}, "1,2026-0", "1,2026-0", "vtdate: line 257, field 2: '2026-0" + NotAnEntry},
        {"a blank field", {}, "1,", "1,", ""},
    };
    for (const TFieldCase& last : lasts) {
        ExpectRunInPieces(ExpectedRunOf({last.What, CsvField2, input + last.Input, output + last.Output, last.Errors}),
                          {piece}, last.What);
    }
}

}  // namespace
