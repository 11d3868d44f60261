#include "cli/modes/TextFilter.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>

#include "cli/forms/TextDates.h"
#include "cli/results/SplicedOutput.h"
#include "cli/scan/ByteSearch.h"

namespace {

// The bytes before a date's start that tell whether it stands alone.
constexpr std::size_t History = 2;
// Bytes held back at the end of a block, unless the input has ended, so that
// every date looked at lies whole in the block with what follows it.
constexpr std::size_t HeldBack = textdates::LongestDateInText;
// A date's first separator lies this far into it.
constexpr std::size_t YearLength = 4;
// What is carried from one block to the next: a date's start and the bytes
// before it, and the bytes held back.
constexpr std::size_t LongestCarry = History + YearLength + HeldBack;
// Runs up to this long, a log line's worth, are copied in one piece of this
// size (a fixed-size memcpy, no call and no branch on the length) before the
// date after them is converted into place; its plain twin is a copy by the
// run's length, which LongRunUpTo makes for longer runs and TextRunsTest
// holds equal at every length. With field mode's 32 a million log lines took
// 1.35x the CPU time, [1.29, 1.39] over five runs of 15 pairs.
constexpr std::size_t RunCopySize = 80;
using TSplice = TSplicedOutput<RunCopySize>;
// Bytes readable past the block's input: the copy of a run that ends near
// it, and what the dates read past the input's end.
constexpr std::size_t ReadSlack = std::max(RunCopySize, textdates::ReadPastTheText);
// What stands before the input: the start of a line.
constexpr char InputStart = '\n';

class TTextFilter {
public:
    TTextFilter(TBufferedOutput& output, const TEntryRules& rules)
        : FOutput(output), FSplice(output), FTarget(rules.Target), FIso(rules.Iso),
          FBlock(new char[BlockRoom + ReadSlack])
    {
    }

    void Run(TByteSource& input)
    {
        char* const block = FBlock.get();
        std::memset(block, InputStart, History);
        std::size_t pending = History;  // the first byte not yet written
        std::size_t size = History;     // the bytes in the block
        for (;;) {
            std::size_t read = 0;
            try {
                read = input.Read(block + size, BlockRoom - size);
            } catch (const EStreamError&) {
                // Every byte read before the error goes out first, as it was.
                Write(block + pending, block + size);
                throw;
            }
            const bool ended = read == 0;
            size += read;
            if (ended) std::memset(block + size, textdates::PastTheText, textdates::ReadPastTheText);
            if (!ended && size - pending < HeldBack + YearLength) continue;
            // Every separator before limit has its date whole in the block.
            const std::size_t limit = ended ? size : size - HeldBack;
            switch (FTarget) {
            case TConversionTarget::Ordinal:
                pending = ConvertDates<TConversionTarget::Ordinal>(block, pending, limit, size);
                break;
            case TConversionTarget::Week:
                pending = ConvertDates<TConversionTarget::Week>(block, pending, limit, size);
                break;
            default:
                pending = ConvertDates<TConversionTarget::Calendar>(block, pending, limit, size);
                break;
            }
            if (ended || FOutput.Failed()) {
                Write(block + pending, block + size);
                return;
            }
            // What may still hold a date's start moves to the front, with
            // the bytes before it.
            const std::size_t keep = std::max(pending, limit - YearLength);
            Write(block + pending, block + keep);
            const std::size_t carried = size - (keep - History);
            std::memmove(block, block + keep - History, carried);
            pending = History;
            size = carried;
        }
    }

private:
    static constexpr std::size_t BlockRoom = InputBlockSize + LongestCarry;

    // The dates whose separators lie in [from, limit) of the block,
    // converted, and the bytes before each written; the first byte not yet
    // written is returned. The target is fixed for the whole loop, so that
    // each loop holds only its own checks.
    template <TConversionTarget Target>
    std::size_t ConvertDates(const char* const block, std::size_t pending, std::size_t limit, std::size_t size)
    {
        const char* const end = block + size;
        const char* p = block + pending + YearLength;
        const char* const stop = block + limit;
        TSplicedRuns runs = FSplice.Start(block + pending);
        while (p < stop) {
            p = FindFirstOfPair<'-', '/'>(p, stop);
            if (p == stop) break;
            const char* const start = p - YearLength;
            // The result goes behind the run into place, and is kept only
            // when a date stands here.
            char* const room = FSplice.RunUpTo(runs, start);
            const textdates::TConvertedDate date = textdates::ConvertDateAt(p, end, Target, FIso, room);
            if (date.End == nullptr) {
                ++p;
                continue;
            }
            TSplice::Advance(runs, {start, date.End}, room + date.Size);
            p = date.End + YearLength;
        }
        FSplice.GiveBackRoom(runs);
        const char* const written = runs.Unwritten;
        return static_cast<std::size_t>(written - block);
    }

    void Write(const char* begin, const char* end)
    {
        if (end > begin) FOutput.Put({begin, static_cast<std::size_t>(end - begin)});
    }

    TBufferedOutput& FOutput;  // borrowed: the run's own
    TSplice FSplice;
    TConversionTarget FTarget;  // Both converts as Calendar in text
    bool FIso;
    std::unique_ptr<char[]> FBlock;
};

}  // namespace

void RunTextFilter(TByteSource& input, TBufferedOutput& output, const TEntryRules& rules)
{
    TTextFilter filter(output, rules);
    filter.Run(input);
}
