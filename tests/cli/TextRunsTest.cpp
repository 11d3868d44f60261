// vtdate --in-text at the edges of its fast routes: the bytes between two
// dates are copied in one copy of a fixed size that reaches past them when
// they are short, and a date's bytes are read past the end of the input.
// Runs of every length around that size, dates at the input's end, dates
// cut by it.
#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RunInPieces.h"
#include "cli/streams/ByteStreams.h"

namespace {

// Past the longest run copied whole, with room to spare.
constexpr std::size_t LongestRunTried = 300;

const std::string Date = "2026-253";
const std::string DateConverted = "2026-09-10";
const std::string DateTime = "2026-253T14:03:07.125Z";
const std::string DateTimeConverted = "2026-09-10T14:03:07.125Z";

// length bytes that stand between dates: a space at each end, letters
// between that change with the place and the length, so that a byte copied
// to the wrong place, or not at all, shows.
std::string RunOf(std::size_t length)
{
    std::string run(length, ' ');
    for (std::size_t i = 1; i + 1 < length; ++i) run[i] = static_cast<char>('a' + (i + length) % 26);
    return run;
}

TEST(TextRuns, KeepsTheBytesBetweenDatesForEveryLengthOfRun)
{
    std::string input;
    std::string output;
    for (std::size_t length = 1; length <= LongestRunTried; ++length) {
        // Every other date has a time: a longer result after the run.
        const bool withTime = length % 2 == 0;
        input += (withTime ? DateTime : Date) + RunOf(length);
        output += (withTime ? DateTimeConverted : DateConverted) + RunOf(length);
    }
    ExpectRunInPieces({{"--in-text"}, input, output}, {1, 2, 5, 4096, InputBlockSize});
}

TEST(TextRuns, ConvertsADateAtTheInputsEndAfterEveryLengthOfRun)
{
    for (std::size_t length = 0; length <= LongestRunTried; ++length) {
        SCOPED_TRACE("a run of " + std::to_string(length));
        ExpectRunInPieces({{"--in-text"}, RunOf(length) + Date, RunOf(length) + DateConverted}, {1, 4096});
    }
}

TEST(TextRuns, ConvertsADateThatEndsWhereABlockEnds)
{
    // The date's last byte at each place around the reader's block end,
    // the run before it longer than the whole copy reaches.
    for (std::size_t past = 0; past < 2 * Date.size(); ++past) {
        SCOPED_TRACE("ending " + std::to_string(past) + " bytes before the block's end");
        const std::string run = RunOf(InputBlockSize - past - Date.size());
        const std::string tail = RunOf(2 * Date.size());
        ExpectRunInPieces({{"--in-text"}, run + Date + tail, run + DateConverted + tail}, {4096, InputBlockSize});
    }
}

TEST(TextRuns, ConvertsTheDatesOfShortRunsAcrossFullBlocks)
{
    // Dates close together over several whole blocks, the runs between
    // them of one length at a time: the whole copies of the runs before the
    // last dates of a block reach past its input.
    constexpr std::size_t longestShortRun = 24;
    for (std::size_t length = 1; length <= longestShortRun; ++length) {
        SCOPED_TRACE("runs of " + std::to_string(length));
        std::string input;
        std::string output;
        while (input.size() < 2 * InputBlockSize + LongestRunTried) {
            input += Date + RunOf(length);
            output += DateConverted + RunOf(length);
        }
        // Pieces larger than the block fill it to its last byte, as a file
        // does.
        ExpectRunInPieces({{"--in-text"}, input, output}, {4096, 2 * InputBlockSize});
    }
}

// The input's end stands for no byte of a date: a text cut by it converts
// as it would before a line break. Before it, more than a block of digits
// that would complete the cut dates, so that the reader's block holds them
// past the end, at both offsets of their pattern.
TEST(TextRuns, ReadsTheInputsEndAsALineBreak)
{
    const std::string pattern = "3 ";
    std::string before;
    while (before.size() < InputBlockSize + LongestRunTried) before += pattern;
    const std::vector<std::vector<std::string>> optionSets = {{"--in-text"}, {"--in-text", "--to", "ordinal"}};
    for (const std::string& whole : {DateTime, std::string("2026-09-10T14:03+02:00"), std::string("2026/253")}) {
        for (std::size_t cut = 1; cut <= whole.size(); ++cut) {
            for (std::size_t offset = 0; offset < pattern.size(); ++offset) {
                const std::string input = before.substr(offset) + " " + whole.substr(0, cut);
                for (const std::vector<std::string>& options : optionSets) {
                    SCOPED_TRACE(whole.substr(0, cut) + ", " + options.back() + ", offset " + std::to_string(offset));
                    const TRunResult lineBreak = RunVtDateWith(options, input + "\n", In1999, InputBlockSize);
                    ASSERT_EQ(lineBreak.ExitCode, 0);
                    ASSERT_EQ(lineBreak.Output.back(), '\n');
                    const std::string output = lineBreak.Output.substr(0, lineBreak.Output.size() - 1);
                    ExpectRunInPieces({options, input, output}, {InputBlockSize});
                }
            }
        }
    }
}

}  // namespace
