// vtdate as a filter: one output line for each input line, whatever the line
// endings, the blanks and the refused lines among them.
#include <cstddef>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "VtDateRun.h"

namespace {

const std::string NotAnEntry =
    "' is not an entry: 5 or 7 digits (YYDDD, YYYYDDD) or 6 or 8 digits (YYMMDD, YYYYMMDD)\n";

TEST(Filter, KeepsOutputLinesAlignedWithInputLines)
{
    const std::string input =
        "1999365\n"
        "19991231\r\n"
        "  99000\t\n"
        "1234\n"
        "\n"
        "990230\n"
        "hello world\n"
        "   \r\n"
        "00991231";  // the last line has no LF
    const std::string output =
        "1999/12/31\n"
        "365\n"
        "1998/12/31\n"
        "\n"
        "\n"
        "\n"
        "\n"
        "\n"
        "365\n";
    const std::string errors =
        "vtdate: line 4: '1234" + NotAnEntry +
        "vtdate: line 5: '" + NotAnEntry +
        "vtdate: line 6: '99/02/30' は日付ではありません\n"
        "vtdate: line 7: 'hello world" + NotAnEntry +
        "vtdate: line 8: '" + NotAnEntry;
    // Pieces of every size from one byte up cut the lines everywhere,
    // CR and LF apart included.
    for (const std::size_t piece : {1u, 2u, 3u, 7u, 4096u}) {
        SCOPED_TRACE("pieces of " + std::to_string(piece));
        const TRunResult run = RunVtDateWith({}, input, {1999, 9, 28}, piece);
        EXPECT_EQ(run.Output, output);
        EXPECT_EQ(run.Errors, errors);
        EXPECT_EQ(run.ExitCode, 1);
    }
}

TEST(Filter, AppliesTheOptionsToEveryLine)
{
    const TRunResult run = RunVtDateWith({"--iso", "--strict", "--no-y2k", "--year", "1999"},
                                         "00060\n1999366\n19991231\n", {2024, 1, 1});
    EXPECT_EQ(run.Output, "1900-03-01\n\n1999-365\n");
    EXPECT_EQ(run.Errors, "vtdate: line 2: '1999366' は日付ではありません\n");
    EXPECT_EQ(run.ExitCode, 1);
}

TEST(Filter, EndsWithCode0WhenEveryLineConvertedAndWritesNothingForNoInput)
{
    const TRunResult run = RunVtDateWith({}, "1999001\n2000060\n", {1999, 9, 28}, 3);
    EXPECT_EQ(run.Output, "1999/01/01\n2000/02/29\n");
    EXPECT_EQ(run.Errors, "");
    EXPECT_EQ(run.ExitCode, 0);

    const TRunResult empty = RunVtDateWith({}, "");
    EXPECT_EQ(empty.Output, "");
    EXPECT_EQ(empty.ExitCode, 0);
}

// Many more lines than the blocks of input and output hold, and one line
// longer than a whole input block.
TEST(Filter, StreamsInputsLargerThanItsBlocks)
{
    std::string input;
    std::string output;
    for (int i = 0; i < 20000; ++i) {
        input += i % 2 == 0 ? "19991231\n" : "2000366\r\n";
        output += i % 2 == 0 ? "365\n" : "2000/12/31\n";
    }
    const std::string longLine(100000, '7');
    input += longLine + "\n1999365\n";
    output += "\n1999/12/31\n";

    const TRunResult run = RunVtDateWith({}, input, {1999, 9, 28}, 5000);
    EXPECT_EQ(run.Output, output);
    EXPECT_EQ(run.Errors, "vtdate: line 20001: '" + longLine.substr(0, 40) + "\u2026" + NotAnEntry);
    EXPECT_EQ(run.ExitCode, 1);
}

TEST(Filter, ReportsOutputThatCannotBeWritten)
{
    const std::vector<std::string_view> none;
    TTextSource input("1999365\n");
    TTextSink output;
    output.Broken = true;
    TTextSink errors;
    const TFixedClock clock({1999, 9, 28});
    EXPECT_EQ(RunVtDate(none, {input, output, errors}, clock), 1);
    EXPECT_EQ(errors.Text, "vtdate: cannot write to standard output: Broken pipe\n");
}

// Random lines of digits, blanks, CRs, letters, NULs and UTF-8 in random
// pieces: whatever the lines hold, there is one output line per input line,
// and one message per empty output line, naming that line.
TEST(Filter, AnswersEveryLineOfRandomInput)
{
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    const std::string_view pieces[] = {"0", "1", "2", "3", "9", " ", "\t", "\r", "a", "-", std::string_view("\0", 1),
                                       "\xE6\x97\xA5", "\xFF", "19991231", "99365"};
    std::uniform_int_distribution<std::size_t> pieceOf(0, std::size(pieces) - 1);
    std::uniform_int_distribution<int> lengthOf(0, 6);
    std::string input;
    const int lineCount = 3000;
    for (int line = 0; line < lineCount; ++line) {
        for (int n = lengthOf(random); n > 0; --n) input += pieces[pieceOf(random)];
        input += '\n';
    }

    const TRunResult run = RunVtDateWith({}, input, {1999, 9, 28}, std::uniform_int_distribution<std::size_t>(1, 9000)(random));
    std::istringstream outputs(run.Output);
    std::istringstream messages(run.Errors);
    std::string output, message;
    int line = 0;
    while (std::getline(outputs, output)) {
        ++line;
        if (!output.empty()) continue;
        ASSERT_TRUE(std::getline(messages, message)) << "no message for line " << line;
        EXPECT_EQ(message.rfind("vtdate: line " + std::to_string(line) + ": '", 0), 0u) << message;
    }
    EXPECT_EQ(line, lineCount);
    EXPECT_FALSE(std::getline(messages, message)) << "a message too many: " << message;
}

}  // namespace
