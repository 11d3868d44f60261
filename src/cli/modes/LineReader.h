// The lines of an input read in blocks of a fixed size. A line is handed out
// as a view into the block, so reading costs no allocation per line, and a
// line longer than any entry can be with its blanks is never stored: it is
// measured as it streams past, for the message. Memory stays the same
// whatever the input.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "cli/forms/EntryText.h"
#include "cli/scan/ByteSearch.h"
#include "cli/streams/ByteStreams.h"

struct TLine {
    // The line without its LF (a CR before it is kept); empty for a line
    // longer than LongestPaddedText.
    std::string_view Text;
    // Of a line longer than LongestPaddedText, its measure; else null.
    const TLongText* TooLong = nullptr;
};

class TLineReader {
public:
    explicit TLineReader(TByteSource& source);

    // The next line, or false at the end of the input. A last line without
    // LF is a line as well. The view is valid until the next call. Throws
    // EStreamError when the input cannot be read. Inline, for the lines of
    // entries: most end within one load of their first bytes (41
    // instructions a line fewer than a call, callgrind).
    bool Next(TLine& line)
    {
        if (!FSkipping && FEnd - FBegin >= LoadSize) {
            const char* const begin = FBlock.get() + FBegin;
            const std::uint32_t lineFeeds = LoadMaskOf(begin, '\n');
            if (lineFeeds != 0) {
                const auto length = static_cast<std::size_t>(std::countr_zero(lineFeeds));
                line = {std::string_view(begin, length), nullptr};
                FBegin += length + 1;
                return true;
            }
        }
        return NextInGeneral(line);
    }

private:
    // Next for any line: its plain twin, which every line may take.
    bool NextInGeneral(TLine& line);
    const char* FindLineEnd(const char* begin, std::size_t size) const noexcept;  // its LF, or nullptr
    void ReadMore();
    void StartLongLine() noexcept;  // its bytes read so far, from FBegin
    bool HandOutLongLine(TLine& line) noexcept;

    TByteSource& FSource;  // borrowed: outlives the reader
    std::unique_ptr<char[]> FBlock;
    std::size_t FBegin = 0;  // first byte not yet handed out
    std::size_t FEnd = 0;    // end of the bytes read
    bool FInputEnded = false;
    // A line too long to keep, measured while it is skipped.
    TLongText FLongLine;
    bool FSkipping = false;
};
