#include "cli/modes/LineReader.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "cli/scan/ByteSearch.h"

namespace {

// The most bytes a line that is handed out whole has before its LF: its CR.
constexpr std::size_t LongestKeptLine = LongestPaddedText + 1;
static_assert(InputBlockSize > 2 * LongestKeptLine, "a block holds more than the longest line that is kept");
// A line that holds an entry and little else ends within this many bytes: a
// scan of them finds its end sooner than a call to memchr.
constexpr std::size_t ShortLineScan = LongestEntryText + 2;

// The length of a line without the CR of a CR LF.
std::size_t ContentLength(const char* begin, std::size_t length) noexcept
{
    return length > 0 && begin[length - 1] == '\r' ? length - 1 : length;
}

}  // namespace

TLineReader::TLineReader(TByteSource& source) : FSource(source), FBlock(new char[InputBlockSize])
{
}

const char* TLineReader::FindLineEnd(const char* begin, std::size_t size) const noexcept
{
    if (!FSkipping) {
        const std::size_t searched = size < ShortLineScan ? size : ShortLineScan;
        const char* const found = FindFirstOf(begin, begin + searched, '\n', '\n', '\n');
        if (found != begin + searched) return found;
        if (searched == size) return nullptr;
    }
    return static_cast<const char*>(std::memchr(begin, '\n', size));
}

bool TLineReader::NextInGeneral(TLine& line)
{
    for (;;) {
        const char* const begin = FBlock.get() + FBegin;
        const std::size_t size = FEnd - FBegin;
        const char* const found = FindLineEnd(begin, size);
        if (found != nullptr) {
            const std::size_t length = static_cast<std::size_t>(found - begin);
            if (FSkipping || ContentLength(begin, length) > LongestPaddedText) {
                if (!FSkipping) StartLongLine();
                FLongLine.Add({begin, ContentLength(begin, length)});
                FBegin += length + 1;
                return HandOutLongLine(line);
            }
            line = {std::string_view(begin, length), nullptr};
            FBegin += length + 1;
            return true;
        }
        // No LF in the bytes left: a line that has grown too long is
        // measured from here on, and what is read of it is dropped.
        if (!FSkipping && size > LongestKeptLine) StartLongLine();
        if (FInputEnded && !FSkipping && ContentLength(begin, size) > LongestPaddedText) StartLongLine();
        if (FSkipping) {
            // A CR at the end may be the line end's: it waits for the next read.
            const std::size_t measured = ContentLength(begin, size);
            FLongLine.Add({begin, measured});
            FBegin += measured;
            if (FInputEnded) {
                FBegin = FEnd;
                return HandOutLongLine(line);
            }
        }
        if (FInputEnded) {
            if (FBegin == FEnd) return false;
            line = {std::string_view(begin, FEnd - FBegin), nullptr};
            FBegin = FEnd;
            return true;
        }
        ReadMore();
    }
}

void TLineReader::StartLongLine() noexcept
{
    FLongLine = TLongText();
    FSkipping = true;
}

bool TLineReader::HandOutLongLine(TLine& line) noexcept
{
    FSkipping = false;
    line = {std::string_view(), &FLongLine};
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
