#include "BufferedOutput.h"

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
    if (FSize + bytes.size() > FCapacity) Flush();
    if (bytes.size() > FCapacity) {
        // Larger than the whole block: straight through.
        if (!FFailed && !FSink.Write(bytes)) FFailed = true;
        return;
    }
    std::memcpy(FBuffer.get() + FSize, bytes.data(), bytes.size());
    FSize += bytes.size();
}

bool TBufferedOutput::Flush()
{
    // After a failed write the rest is dropped: the run reports the failure.
    if (FSize > 0 && !FFailed && !FSink.Write({FBuffer.get(), FSize})) FFailed = true;
    FSize = 0;
    return !FFailed;
}
