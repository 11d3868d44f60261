// The process's own standard input, output and error as byte streams.
#pragma once

#include <memory>

#include "cli/streams/ByteStreams.h"

class TProcessStreams {
public:
    TProcessStreams();
    ~TProcessStreams();
    TProcessStreams(const TProcessStreams&) = delete;
    TProcessStreams& operator=(const TProcessStreams&) = delete;

    TStandardStreams Streams() const noexcept { return {*FInput, *FOutput, *FErrors}; }

private:
    std::unique_ptr<TByteSource> FInput;
    std::unique_ptr<TByteSink> FOutput;
    std::unique_ptr<TByteSink> FErrors;
};
