/*
 * Put collects bytes and Flush hands them on; both reach the sink through Write, which turns its
 * exceptions into a flag that later writes heed.
 */
#include "cli/streams/BufferedOutput.h"

#include <cstring>

TBufferedOutput::TBufferedOutput(TByteSink& sink, std::size_t capacity)
    : FSink(sink), FBuffer(new char[capacity]), FCapacity(capacity)
{
}

TBufferedOutput::~TBufferedOutput()
{
    Flush();
}

void TBufferedOutput::Put(std::string_view bytes)
{
    // Older bytes go out first, to keep the order: with 8 of 10 bytes held, 5 more flush the 8.
    if (FSize + bytes.size() > FCapacity) Flush();
    if (bytes.size() > FCapacity) {
        // Larger than the whole block: straight through.
        Write(bytes);
        return;
    }
    std::memcpy(FBuffer.get() + FSize, bytes.data(), bytes.size());
    FSize += bytes.size();
}

bool TBufferedOutput::Flush() noexcept
{
    if (FSize > 0) Write({FBuffer.get(), FSize});
    // Emptied after a failure too, so that Put and Reserve find room again.
    FSize = 0;
    return !FFailed;
}

void TBufferedOutput::Write(std::string_view bytes) noexcept
{
    if (FFailed) return;
    try {
        FSink.Write(bytes);
    } catch (const EStreamError& error) {
        FFailed = true;
        try {
            FFailure = error.Message();
        } catch (...) {
            // Only the reason is lost (no memory for it); the failure counts.
        }
    } catch (...) {
        FFailed = true;
    }
}
