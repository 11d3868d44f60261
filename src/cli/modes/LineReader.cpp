#include "cli/modes/LineReader.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "cli/modes/ByteSearch.h"

namespace {

static_assert(InputBlockSize > 2 * LongestEntryText, "a block holds more than the longest line that is kept");

// The most bytes a line that can hold an entry has before its LF: its CR.
constexpr std::size_t LongestKeptLine = LongestEntryText + 1;

// The length of a line without the CR of a CR LF.
std::size_t ContentLength(const char* begin, std::size_t length) noexcept
{
    return length > 0 && begin[length - 1] == '\r' ? length - 1 : length;
}

// Most lines that hold an entry end within their first bytes, a date-time's
// too: a window of them is looked at, in one test, before any search that
// loops.
inline const char* FirstLookLineFeed(const char* begin) noexcept
{
    const std::uint32_t lineFeeds = WindowMaskOf(begin, '\n');
    return lineFeeds == 0 ? nullptr : begin + std::countr_zero(lineFeeds);
}

}  // namespace

TLineReader::TLineReader(TByteSource& source) : FSource(source), FBlock(new char[InputBlockSize])
{
}

const char* TLineReader::FindLineEnd(const char* begin, std::size_t size) const noexcept
{
    // A line that can hold an entry is short: a scan of its first bytes
    // finds its end sooner than a call to memchr, which is left to the long
    // ones.
    if (!FSkipping) {
        const std::size_t searched = size < LongestKeptLine + 1 ? size : LongestKeptLine + 1;
        const char* const found = FindFirstOf(begin, begin + searched, '\n', '\n', '\n');
        if (found != begin + searched) return found;
        if (searched == size) return nullptr;
    }
    return static_cast<const char*>(std::memchr(begin, '\n', size));
}

bool TLineReader::Next(TLine& line)
{
    for (;;) {
        const char* const begin = FBlock.get() + FBegin;
        const std::size_t size = FEnd - FBegin;
        const char* found = !FSkipping && size >= WindowSize ? FirstLookLineFeed(begin) : nullptr;
        if (found == nullptr) found = FindLineEnd(begin, size);
        if (found != nullptr) {
            const std::size_t length = static_cast<std::size_t>(found - begin);
            if (FSkipping || ContentLength(begin, length) > LongestEntryText) {
                if (!FSkipping) KeepStartOfLongLine();
                FBegin += length + 1;
                return HandOutLongLine(line);
            }
            line = {std::string_view(begin, length), false};
            FBegin += length + 1;
            return true;
        }
        // No LF in the bytes left: a line that has grown too long is cut
        // here, and what is read of it is dropped.
        if (!FSkipping && FEnd - FBegin > LongestKeptLine) KeepStartOfLongLine();
        if (FInputEnded && !FSkipping && ContentLength(begin, FEnd - FBegin) > LongestEntryText) {
            KeepStartOfLongLine();  // the last line, without LF
        }
        if (FSkipping) FBegin = FEnd;
        if (FInputEnded) {
            if (FSkipping) return HandOutLongLine(line);
            if (FBegin == FEnd) return false;
            line = {std::string_view(begin, FEnd - FBegin), false};
            FBegin = FEnd;
            return true;
        }
        ReadMore();
    }
}

void TLineReader::KeepStartOfLongLine() noexcept
{
    std::memcpy(FLongLineStart.data(), FBlock.get() + FBegin, LongestEntryText);
    FSkipping = true;
}

bool TLineReader::HandOutLongLine(TLine& line) noexcept
{
    FSkipping = false;
    line = {std::string_view(FLongLineStart.data(), FLongLineStart.size()), true};
    return true;
}

void TLineReader::ReadMore()
{
    // The unfinished line (no longer than LongestKeptLine) moves to the
    // front of the block, so the block always has room for more.
    const std::size_t kept = FEnd - FBegin;
    if (FBegin > 0) {
        std::memmove(FBlock.get(), FBlock.get() + FBegin, kept);
        FBegin = 0;
        FEnd = kept;
    }
    const std::size_t read = FSource.Read(FBlock.get() + FEnd, InputBlockSize - FEnd);
    if (read == 0) FInputEnded = true;
    FEnd += read;
}
