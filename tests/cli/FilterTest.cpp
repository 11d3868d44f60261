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
#include "VtDateRun.h"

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

// A line longer than any entry can be (64 bytes with its blanks) is refused
// as it streams past, without being stored; its message shows its first
// characters and an ellipsis. The lines around it convert as usual.
TEST(Filter, RefusesALineLongerThanAnyEntryAsItStreamsPast)
{
    const std::string longest = std::string(28, ' ') + "1999365" + std::string(29, '\t');  // 64 bytes
    const std::string tooLong = longest + " ";
    const std::string huge(3 << 20, '7');
    const std::string input = "19991231\n" + longest + "\n" + tooLong + "\n" + huge + "\n" +
                              std::string(50, ' ') + "\x01\xFF" + huge + "\n2000366\n" + huge;  // no LF at the end
    const std::string output = "365\n1999/12/31\n\n\n\n2000/12/31\n\n";
    const std::string sevens = "'" + huge.substr(0, 40) + "\u2026" + NotAnEntry;
    std::string tabs;  // escaped, as every byte outside printable ASCII
    for (int i = 0; i < 29; ++i) tabs += "\\x09";
    const std::string errors = "vtdate: line 3: '1999365" + tabs + "\u2026" + NotAnEntry +
                               "vtdate: line 4: " + sevens +
                               "vtdate: line 5: '\\x01\\xFF" + huge.substr(0, 12) + "\u2026" + NotAnEntry +
                               "vtdate: line 7: " + sevens;
    for (const std::size_t piece : {1u, 7u, 4096u, 70000u}) {
        SCOPED_TRACE("pieces of " + std::to_string(piece));
        const TRunResult run = RunVtDateWith({}, input, {1999, 9, 28}, piece);
        EXPECT_EQ(run.Output, output);
        EXPECT_EQ(run.Errors, errors);
        EXPECT_EQ(run.ExitCode, 1);
    }
}

// Hands out its text, then fails as a disk with a bad sector does.
class TFailingSource final : public TByteSource {
public:
    explicit TFailingSource(std::string text) : FText(std::move(text)) {}

    std::size_t Read(char* buffer, std::size_t capacity) override
    {
        if (FText.empty()) throw EStreamError("Input/output error");
        const std::size_t count = std::min(capacity, FText.size());
        std::memcpy(buffer, FText.data(), count);
        FText.erase(0, count);
        return count;
    }

private:
    std::string FText;
};

// The limit counts the line without its end: a line of 64 bytes is taken
// with LF and with CR LF alike, and at the end of the input without either.
TEST(Filter, TakesTheLongestLineWhateverItsLineEnd)
{
    const std::string longest = std::string(28, ' ') + "1999365" + std::string(29, ' ');  // 64 bytes
    const std::string tooLong = longest + " ";
    const std::string input = longest + "\n" + longest + "\r\n" + tooLong + "\n" + tooLong + "\r\n" + longest + "\r";
    const std::string output = "1999/12/31\n1999/12/31\n\n\n1999/12/31\n";
    const std::string tooLongMessage = "'1999365" + std::string(29, ' ') + "\u2026" + NotAnEntry;
    const std::string errors = "vtdate: line 3: " + tooLongMessage + "vtdate: line 4: " + tooLongMessage;
    for (const std::size_t piece : {1u, 64u, 65u, 66u, 4096u}) {
        SCOPED_TRACE("pieces of " + std::to_string(piece));
        const TRunResult run = RunVtDateWith({}, input, {1999, 9, 28}, piece);
        EXPECT_EQ(run.Output, output);
        EXPECT_EQ(run.Errors, errors);
    }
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
    for (const std::size_t piece : {1u, 15u, 16u, 17u, 31u, 32u, 33u, 64u, 4096u}) {
        SCOPED_TRACE("pieces of " + std::to_string(piece));
        const TRunResult run = RunVtDateWith({}, input, {1999, 9, 28}, piece);
        EXPECT_EQ(run.Output, output);
        EXPECT_EQ(run.Errors, "");
        EXPECT_EQ(run.ExitCode, 0);
    }
}

TEST(Filter, ConvertsTheLinesBeforeAnInputThatCannotBeReadAndReportsIt)
{
    const std::vector<std::string_view> none;
    TFailingSource input("1999365\n1234\n19991231");  // the last line is cut by the failure
    TTextSink output;
    TTextSink errors;
    const TFixedClock clock({1999, 9, 28});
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
    const TFixedClock clock({1999, 9, 28});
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
