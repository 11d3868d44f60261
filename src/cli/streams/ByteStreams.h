// Where vtdate's bytes come from and go to. The program reads and writes its
// standard handles; the tests hand it strings.
#pragma once

#include <cstddef>
#include <string_view>

#include "base/Exceptions.h"

// The bytes asked of an input at a time: many lines, few system calls.
inline constexpr std::size_t InputBlockSize = 128 * 1024;

// A stream that cannot be read or written; the message is the system's reason.
class EStreamError : public Exception {
public:
    using Exception::Exception;
};

class TByteSource {
public:
    virtual ~TByteSource() = default;
    // Up to capacity bytes into buffer; 0 only at the end of the input.
    // Throws EStreamError when the input cannot be read.
    virtual std::size_t Read(char* buffer, std::size_t capacity) = 0;
};

class TByteSink {
public:
    virtual ~TByteSink() = default;
    // All of the bytes. Throws EStreamError when they cannot be written.
    virtual void Write(std::string_view bytes) = 0;
};

// The three standard streams of a run.
struct TStandardStreams {
    TByteSource& Input;
    TByteSink& Output;
    TByteSink& Errors;
};
