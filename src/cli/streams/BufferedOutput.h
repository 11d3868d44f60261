// Output collected in one fixed block and handed to the sink a block at a
// time: the filter writes a million short lines without a system call or an
// allocation for each. The first failed write is kept with its reason, and
// everything after it is dropped: the run stops and reports it.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "cli/streams/ByteStreams.h"

class TBufferedOutput {
public:
    explicit TBufferedOutput(TByteSink& sink, std::size_t capacity = 128 * 1024);
    ~TBufferedOutput();
    TBufferedOutput(const TBufferedOutput&) = delete;
    TBufferedOutput& operator=(const TBufferedOutput&) = delete;

    void Put(std::string_view bytes);
    void Put(char c)
    {
        if (FSize == FCapacity) Flush();
        FBuffer[FSize++] = c;
    }

    // Room for size bytes (at most the capacity) at the end of the block, to
    // write into in place; Commit(n) then keeps the first n of them.
    char* Reserve(std::size_t size)
    {
        if (FCapacity - FSize < size) Flush();
        return FBuffer.get() + FSize;
    }
    void Commit(std::size_t size) noexcept { FSize += size; }

    // Hands what is collected to the sink; false once any write has failed.
    bool Flush() noexcept;
    bool Failed() const noexcept { return FFailed; }
    // The system's reason for the failed write.
    const std::string& Failure() const noexcept { return FFailure; }

private:
    void Write(std::string_view bytes) noexcept;

    TByteSink& FSink;  // borrowed: outlives the buffer
    std::unique_ptr<char[]> FBuffer;
    std::size_t FCapacity;
    std::size_t FSize = 0;
    bool FFailed = false;
    std::string FFailure;
};
