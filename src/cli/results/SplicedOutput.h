// Output that splices results into the input's own bytes: the bytes of a
// block not yet written go out in runs, from the end of one converted entry
// to the start of the next, whatever lies between, each copied into room
// taken in the output for many at once, and each entry's result written
// right behind its run. A short run is one copy of a fixed size, CopySize,
// which costs less than a copy by its length: the block it comes from must
// hold CopySize readable bytes past its end. Field mode's runs, between the
// fields of short lines, are short; text mode's, a log line's length, are
// longer.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "cli/results/EntryResult.h"
#include "cli/streams/BufferedOutput.h"

// The output taken at once: room for the runs and results of many lines.
inline constexpr std::size_t SplicedRoom = 4096;

// Where the runs stand. The calls that are not inlined take it and give it
// back by value, so that the loops that use it keep it in registers.
struct TSplicedRuns {
    const char* Unwritten;  // the first byte of the block not yet written
    char* Room;
    char* Next;  // in the room
    char* RoomEnd;
    // The last Next with room for a run of one copy and a result.
    char* LastShortRun;
};

template <std::size_t CopySize>
class TSplicedOutput {
public:
    static_assert(SplicedRoom >= CopySize + ResultCapacity);

    explicit TSplicedOutput(TBufferedOutput& output) noexcept : FOutput(output) {}

    // Runs from unwritten on, room taken.
    TSplicedRuns Start(const char* const unwritten)
    {
        TSplicedRuns runs{unwritten, nullptr, nullptr, nullptr, nullptr};
        TakeRoom(runs);
        return runs;
    }

    void TakeRoom(TSplicedRuns& runs)
    {
        runs.Room = FOutput.Reserve(SplicedRoom);
        runs.Next = runs.Room;
        runs.RoomEnd = runs.Room + SplicedRoom;
        runs.LastShortRun = runs.RoomEnd - (CopySize + ResultCapacity);
    }

    void GiveBackRoom(const TSplicedRuns& runs) noexcept
    {
        FOutput.Commit(static_cast<std::size_t>(runs.Next - runs.Room));
    }

    // The runs up to stop written, the room given back.
    void PutRunsUpTo(const TSplicedRuns& runs, const char* const stop)
    {
        GiveBackRoom(runs);
        FOutput.Put({runs.Unwritten, static_cast<std::size_t>(stop - runs.Unwritten)});
    }

    // The run up to entry (in the block) copied into the room, which then
    // has ResultCapacity bytes after it: where the entry's result goes. The
    // run is only written once Advance takes a result behind it.
    [[gnu::always_inline]] char* RunUpTo(TSplicedRuns& runs, const char* const entry)
    {
        const auto before = static_cast<std::size_t>(entry - runs.Unwritten);
        if (before > CopySize || runs.Next > runs.LastShortRun) {
            runs = LongRunUpTo(runs, entry);
            // The run went out on its own, or into the room.
            return runs.Next + (entry - runs.Unwritten);
        }
        // What lies past the run is written over.
        std::memcpy(runs.Next, runs.Unwritten, CopySize);
        return runs.Next + before;
    }

    // The entry's result, copied behind its run, ends at resultEnd: the
    // next run starts after the entry.
    [[gnu::always_inline]] static void Advance(TSplicedRuns& runs, std::string_view entry, char* const resultEnd) noexcept
    {
        runs.Next = resultEnd;
        runs.Unwritten = entry.data() + entry.size();
    }

private:
    // RunUpTo for a run longer than one copy, or a room near its end.
    [[gnu::noinline]] TSplicedRuns LongRunUpTo(TSplicedRuns runs, const char* const entry)
    {
        const auto before = static_cast<std::size_t>(entry - runs.Unwritten);
        if (before + ResultCapacity > SplicedRoom) {
            // A run longer than the room: out on its own.
            PutRunsUpTo(runs, entry);
            TakeRoom(runs);
            runs.Unwritten = entry;
            return runs;
        }
        const std::size_t copied = std::max(before, CopySize);
        if (runs.RoomEnd - runs.Next < static_cast<std::ptrdiff_t>(copied + ResultCapacity)) {
            GiveBackRoom(runs);
            TakeRoom(runs);
        }
        std::memcpy(runs.Next, runs.Unwritten, copied);
        return runs;
    }

    TBufferedOutput& FOutput;  // borrowed: the run's own
};
