// vtdate as a filter: one output line for each input line, whatever the line
// endings, the blanks and the refused lines among them.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "Messages.h"
#include "RunInPieces.h"

namespace {

const std::string NotAnEntry = NotAnEntryTail + "\n";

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
        "\n"   // a blank line stays as it was, with no message
        "\n"
        "\n"
        "   \r\n"
        "365\n";
    const std::string errors =
        "vtdate: line 4: '1234" + NotAnEntry +
        "vtdate: line 6: '990230' は日付ではありません\n"
        "vtdate: line 7: 'hello world" + NotAnEntry;
    // Pieces of every size from one byte up cut the lines everywhere,
    // CR and LF apart included.
    ExpectRunInPieces({{}, input, output, errors, 1}, {1, 2, 3, 7, 4096});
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
    ExpectRunInPieces({{}, "1999001\n2000060\n", "1999/01/01\n2000/02/29\n"}, {3});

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

    const std::string errors = "vtdate: line 20001: '" + longLine.substr(0, 40) +
                               "\u2026' is 100000 bytes long: an entry takes at most 64, the blanks around it not counted\n";
    ExpectRunInPieces({{}, input, output, errors, 1}, {5000});
}

TEST(Filter, ReportsOutputThatCannotBeWritten)
{
    const std::vector<std::string_view> none;
    TTextSource input("1999365\n");
    TTextSink output;
    output.Broken = true;
    TTextSink errors;
    const TFixedClock clock(In1999);
    EXPECT_EQ(RunVtDate(none, {input, output, errors}, clock), 1);
    EXPECT_EQ(errors.Text, "vtdate: cannot write to standard output: Broken pipe\n");
}

// An entry takes at most 64 bytes, the blanks around it not counted, as
// fixed-width records pad their dates; a longer one is refused as it streams
// past, without being stored, and its message names its length. A line
// holds at most 4096 bytes with its blanks. The lines around convert.
TEST(Filter, RefusesALineWhoseEntryIsLongerThanAnyAsItStreamsPast)
{
    const std::string padded = std::string(1000, ' ') + "1999365" + std::string(1000, '\t');
    const std::string longestEntry = "1999365" + std::string(57, 'x');  // 64 bytes
    const std::string huge(3 << 20, '7');
    const std::string input = "19991231\n" + padded + "\n" + longestEntry + "\n" + longestEntry + "x\n" + huge +
                              "\n" + std::string(50, ' ') + "\x01\xFF" + huge + "\n2000366\n" +
                              std::string(5000, ' ') + "1999365\n" + std::string(5000, ' ') + "\n" +
                              huge;  // no LF at the end
    const std::string output = "365\n1999/12/31\n\n\n\n\n2000/12/31\n\n\n\n";
    const std::string tooLong = " bytes long: an entry takes at most 64, the blanks around it not counted\n";
    const std::string sevens = "'" + huge.substr(0, 40) + "\u2026' is 3145728" + tooLong;
    const std::string errors =
        "vtdate: line 3: '" + longestEntry.substr(0, 40) + "\u2026" + NotAnEntry +
        "vtdate: line 4: '" + longestEntry.substr(0, 40) + "\u2026' is 65" + tooLong +
        "vtdate: line 5: " + sevens +
        "vtdate: line 6: '\\x01\\xFF" + huge.substr(0, 38) + "\u2026' is 3145730" + tooLong +
        "vtdate: line 8: '1999365' stands in 5007 bytes with the blanks around it, and at most 4096 are read around"
        " an entry\n"
        "vtdate: line 10: " + sevens;
    ExpectRunInPieces({{}, input, output, errors, 1}, {1, 7, 4096, 70000});
}

// The limit of a line with its blanks counts it without its end: a line of
// 4096 bytes is taken with LF and with CR LF alike, and at the end of the
// input without either.
TEST(Filter, TakesTheLongestLineWhateverItsLineEnd)
{
    const std::string longest = std::string(2044, ' ') + "1999365" + std::string(2045, ' ');  // 4096 bytes
    const std::string tooLong = longest + " ";
    const std::string input = longest + "\n" + longest + "\r\n" + tooLong + "\n" + tooLong + "\r\n" + longest + "\r";
    const std::string output = "1999/12/31\n1999/12/31\n\n\n1999/12/31\n";
    const std::string tooLongMessage =
        "'1999365' stands in 4097 bytes with the blanks around it, and at most 4096 are read around an entry\n";
    const std::string errors = "vtdate: line 3: " + tooLongMessage + "vtdate: line 4: " + tooLongMessage;
    ExpectRunInPieces({{}, input, output, errors, 1}, {1, 4095, 4096, 4097, 4098, 70000});
    const TRunResult lastTooLong = RunVtDateWith({}, tooLong);
    EXPECT_EQ(lastTooLong.Output, "\n");
    EXPECT_EQ(lastTooLong.Errors, "vtdate: line 1: " + tooLongMessage);
}

// The reader looks at a line's first bytes before it searches: lines of
// every length an entry can take, their ends on both sides of each edge it
// looks up to, and read in pieces that end there too.
TEST(Filter, FindsTheEndOfLinesOfEveryLength)
{
    std::string input;
    std::string output;
    for (const std::string_view entry : {"2026-253", "2026-253T14:03:07.125Z"}) {
        const std::string converted = entry.size() == 8 ? "2026/09/10" : "2026-09-10T14:03:07.125Z";
        for (std::size_t blanks = 0; entry.size() + blanks <= 64; ++blanks) {
            const std::string before(blanks / 2, ' ');
            const std::string after(blanks - blanks / 2, '\t');
            input += before + std::string(entry) + after + (blanks % 3 == 0 ? "\r\n" : "\n");
            output += converted + "\n";
        }
    }
    ExpectRunInPieces({{}, input, output}, {1, 15, 16, 17, 31, 32, 33, 64, 4096});
}

TEST(Filter, ConvertsTheLinesBeforeAnInputThatCannotBeReadAndReportsIt)
{
    const std::vector<std::string_view> none;
    TFailingSource input("1999365\n1234\n19991231");  // the last line is cut by the failure
    TTextSink output;
    TTextSink errors;
    const TFixedClock clock(In1999);
    EXPECT_EQ(RunVtDate(none, {input, output, errors}, clock), 1);
    EXPECT_EQ(output.Text, "1999/12/31\n\n");
    EXPECT_EQ(errors.Text, "vtdate: line 2: '1234" + NotAnEntry + "vtdate: cannot read standard input: Input/output error\n");
}

// The same line again and again, as `yes` writes it, up to a limit far
// beyond what a filter that stops at once reads.
class TEndlessSource final : public TByteSource {
public:
    std::size_t Read(char* buffer, std::size_t capacity) override
    {
        if (Given >= Limit) return 0;
        const std::string_view line = "1999365\n";
        std::size_t count = 0;
        for (; count < capacity; ++count) buffer[count] = line[(Given + count) % line.size()];
        Given += count;
        return count;
    }

    static constexpr std::size_t Limit = std::size_t{256} << 20;
    std::size_t Given = 0;
};

TEST(Filter, StopsAtTheFirstOutputThatCannotBeWritten)
{
    const std::vector<std::string_view> none;
    TEndlessSource input;
    TTextSink output;
    output.Broken = true;
    TTextSink errors;
    const TFixedClock clock(In1999);
    EXPECT_EQ(RunVtDate(none, {input, output, errors}, clock), 1);
    EXPECT_EQ(errors.Text, "vtdate: cannot write to standard output: Broken pipe\n");
    // One output block fills after some ten thousand lines; reading stops there.
    EXPECT_LT(input.Given, std::size_t{1} << 20);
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

    const std::size_t piece = std::uniform_int_distribution<std::size_t>(1, 9000)(random);
    const TRunResult run = RunVtDateWith({}, input, In1999, piece);
    std::istringstream inputs(input);
    std::istringstream outputs(run.Output);
    std::istringstream messages(run.Errors);
    std::string given, output, message;
    int line = 0;
    while (std::getline(outputs, output)) {
        ++line;
        ASSERT_TRUE(std::getline(inputs, given));
        if (given.find_first_not_of(" \t\r") == std::string::npos) {
            EXPECT_EQ(output, given) << "a blank line stays as it was: line " << line;
            continue;
        }
        if (!output.empty()) continue;
        ASSERT_TRUE(std::getline(messages, message)) << "no message for line " << line;
        EXPECT_EQ(message.rfind("vtdate: line " + std::to_string(line) + ": '", 0), 0u) << message;
    }
    EXPECT_EQ(line, lineCount);
    EXPECT_FALSE(std::getline(messages, message)) << "a message too many: " << message;
}

}  // namespace
