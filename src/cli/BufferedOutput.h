// Output collected in one fixed block and handed to the sink a block at a
// time: the filter writes a million short lines without a system call or an
// allocation for each.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "ByteStreams.h"

class TBufferedOutput {
public:
    explicit TBufferedOutput(TByteSink& sink, std::size_t capacity = 64 * 1024);
    ~TBufferedOutput();
    TBufferedOutput(const TBufferedOutput&) = delete;
    TBufferedOutput& operator=(const TBufferedOutput&) = delete;

    void Put(std::string_view bytes);
    void Put(char c)
    {
        if (FSize == FCapacity) Flush();
        FBuffer[FSize++] = c;
    }

    // Hands what is collected to the sink; false once any write has failed.
    bool Flush();
    bool Failed() const noexcept { return FFailed; }

private:
    TByteSink& FSink;  // borrowed: outlives the buffer
    std::unique_ptr<char[]> FBuffer;
    std::size_t FCapacity;
    std::size_t FSize = 0;
    bool FFailed = false;
};
