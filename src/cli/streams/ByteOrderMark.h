// UTF-8's byte order mark, which Excel writes at the start of every "CSV
// UTF-8" export and Notepad at the start of its files. It is no part of the
// first line: it goes to the output as it came, and the filters read the
// input after it.
#pragma once

#include <array>
#include <cstddef>
#include <exception>
#include <string_view>

#include "cli/streams/BufferedOutput.h"
#include "cli/streams/ByteStreams.h"

inline constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

class TInputPastByteOrderMark final : public TByteSource {
public:
    // Both borrowed: they outlive the source.
    TInputPastByteOrderMark(TByteSource& input, TBufferedOutput& output) noexcept : FInput(input), FOutput(output) {}

    std::size_t Read(char* buffer, std::size_t capacity) override;

private:
    void ReadFirstBytes();

    TByteSource& FInput;
    TBufferedOutput& FOutput;
    bool FStarted = false;
    // The first bytes, read to tell the mark, and handed out first when they
    // are not it.
    std::array<char, ByteOrderMark.size()> FFirst{};
    std::size_t FFirstSize = 0;
    std::size_t FFirstHandedOut = 0;
    // A read that failed while the first bytes were told: thrown once they
    // have been handed out, so that no byte read before it is lost.
    std::exception_ptr FError;
};
