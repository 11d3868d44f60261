// vtdate on one field of CSV and TSV lines: the field converted, every
// other byte of the line as it was, whatever the quotes, blank cells, line
// ends and refusals around it, and however the input is cut into pieces.
#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "VtDateRun.h"

namespace {

struct TFieldCase {
    std::string What;
    std::vector<std::string> Arguments;
    std::string Input;
    std::string Output;
    std::string Errors;
};

const std::string NotAnEntry =
    "' is not an entry: 5 or 7 digits (YYDDD, YYYYDDD) or 6 or 8 digits (YYMMDD, YYYYMMDD),"
    " or the same with / or - (YY-DDD, YYYY-DDD, YY-MM-DD, YYYY-MM-DD)\n";

const std::vector<std::string> CsvField2 = {"--iso", "--field", "2", "--delimiter", ","};

void ExpectFieldRuns(const std::vector<TFieldCase>& cases)
{
    for (const TFieldCase& c : cases) {
        for (const std::size_t piece : {1u, 2u, 5u, 4096u}) {
            SCOPED_TRACE(c.What + ", pieces of " + std::to_string(piece));
            const TRunResult run = RunVtDateWith(c.Arguments, c.Input, {1999, 9, 28}, piece);
            EXPECT_EQ(run.Output, c.Output);
            EXPECT_EQ(run.Errors, c.Errors);
            EXPECT_EQ(run.ExitCode, c.Errors.empty() ? 0 : 1);
        }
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
             "vtdate: line 5, field 2: '1999/02/30' は日付ではありません\n"
             "vtdate: line 6, field 2: '2026/12-17" + NotAnEntry},
        {"a field longer than any entry streams through", CsvField2, "1," + longField + ",x\n2,2026-351\n",
         "1," + longField + ",x\n2,2026-12-17\n",
         "vtdate: line 1, field 2: '" + longField.substr(0, 40) + "\u2026" + NotAnEntry},
        {"an empty line and a last line without the field", {"--field", "3"}, "\na\tb\n",
         "\na\tb\n",
         "vtdate: line 1, field 3: the line has only 1 field\nvtdate: line 2, field 3: the line has only 2 fields\n"},
        {"an unclosed quote runs to the line's end", CsvField2, "1,\"2026-351,x\n2,2026-351\n",
         "1,\"2026-351,x\n2,2026-12-17\n", "vtdate: line 1, field 2: '\"2026-351,x" + NotAnEntry},
        {"a quote inside an unquoted field is a byte of it", CsvField2, "1,20\"26-351,x\n",
         "1,20\"26-351,x\n", "vtdate: line 1, field 2: '20\"26-351" + NotAnEntry},
        {"--strict and the window's messages", {"--strict", "--field", "2", "--delimiter", "|"},
         "a|1999366|b\n", "a|1999366|b\n", "vtdate: line 1, field 2: '1999366' は日付ではありません\n"},
    });
}

// A line of any length streams through: only the field is held.
TEST(FieldFilter, StreamsLinesLargerThanItsBlocks)
{
    const std::string huge(3 << 20, 'x');
    const std::string input = huge + ",2026-351," + huge + "\n" + "1," + huge + "\n" + "2,2026-001";
    const std::string output = huge + ",2026-12-17," + huge + "\n" + "1," + huge + "\n" + "2,2026-01-01";
    const std::string errors = "vtdate: line 2, field 2: '" + huge.substr(0, 40) + "\u2026" + NotAnEntry;
    for (const std::size_t piece : {7u, 70000u}) {
        SCOPED_TRACE("pieces of " + std::to_string(piece));
        const TRunResult run = RunVtDateWith(CsvField2, input, {1999, 9, 28}, piece);
        EXPECT_TRUE(run.Output == output) << "output differs";
        EXPECT_EQ(run.Errors, errors);
        EXPECT_EQ(run.ExitCode, 1);
    }
}

}  // namespace
