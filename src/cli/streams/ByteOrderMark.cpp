/*
 * The first Read holds back up to three bytes until they are told: the mark goes to the output,
 * other bytes to the caller ahead of the rest.
 */
#include "cli/streams/ByteOrderMark.h"

#include <algorithm>
#include <cstring>
#include <utility>

void TInputPastByteOrderMark::ReadFirstBytes()
{
    try {
        // Pipes hand out what they have: the mark may come a byte at a time.
        while (FFirstSize < FFirst.size() &&
               std::string_view(FFirst.data(), FFirstSize) == ByteOrderMark.substr(0, FFirstSize)) {
            const std::size_t read = FInput.Read(FFirst.data() + FFirstSize, FFirst.size() - FFirstSize);
            if (read == 0) break;
            FFirstSize += read;
        }
    } catch (const EStreamError&) {
        FError = std::current_exception();
    }
    // An input that ends after EF BB compares unequal here, and Read hands out its two bytes.
    if (std::string_view(FFirst.data(), FFirstSize) == ByteOrderMark) {
        FOutput.Put(ByteOrderMark);
        FFirstSize = 0;
    }
}

std::size_t TInputPastByteOrderMark::Read(char* buffer, std::size_t capacity)
{
    if (!FStarted) {
        FStarted = true;
        ReadFirstBytes();
    }
    if (FFirstHandedOut < FFirstSize) {
        const std::size_t count = std::min(capacity, FFirstSize - FFirstHandedOut);
        std::memcpy(buffer, FFirst.data() + FFirstHandedOut, count);
        FFirstHandedOut += count;
        return count;
    }
    // Cleared as it is thrown: a later Read asks the input again.
    if (FError) std::rethrow_exception(std::exchange(FError, nullptr));
    return FInput.Read(buffer, capacity);
}
