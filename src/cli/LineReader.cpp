#include "LineReader.h"

#include <cstring>

TLineReader::TLineReader(TByteSource& source, std::size_t blockSize) : FSource(source), FBlock(blockSize)
{
}

bool TLineReader::Next(std::string_view& line)
{
    std::size_t searched = FBegin;
    for (;;) {
        const void* found = std::memchr(FBlock.data() + searched, '\n', FEnd - searched);
        if (found != nullptr) {
            const std::size_t newline = static_cast<std::size_t>(static_cast<const char*>(found) - FBlock.data());
            line = std::string_view(FBlock.data() + FBegin, newline - FBegin);
            FBegin = newline + 1;
            return true;
        }
        if (FInputEnded) {
            if (FBegin == FEnd) return false;
            line = std::string_view(FBlock.data() + FBegin, FEnd - FBegin);
            FBegin = FEnd;
            return true;
        }
        searched = FEnd - FBegin;  // the part already searched, once moved to the front
        ReadMore();
    }
}

void TLineReader::ReadMore()
{
    // The unfinished line moves to the front of the block; a block that it
    // fills whole is doubled.
    const std::size_t kept = FEnd - FBegin;
    if (FBegin > 0) {
        std::memmove(FBlock.data(), FBlock.data() + FBegin, kept);
        FBegin = 0;
        FEnd = kept;
    }
    if (FEnd == FBlock.size()) FBlock.resize(FBlock.size() * 2);
    const std::size_t read = FSource.Read(FBlock.data() + FEnd, FBlock.size() - FEnd);
    if (read == 0) FInputEnded = true;
    FEnd += read;

}
