// The lines of an input read in large blocks. A line is handed out as a view
// into the block, so reading costs no allocation per line; the block grows
// only for a line longer than itself.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "ByteStreams.h"

class TLineReader {
public:
    explicit TLineReader(TByteSource& source, std::size_t blockSize = 64 * 1024);

    // The next line without its LF (a CR before it is kept), or false at the
    // end of the input. A last line without LF is a line as well. The view
    // is valid until the next call.
    bool Next(std::string_view& line);

private:
    void ReadMore();

    TByteSource& FSource;  // borrowed: outlives the reader
    std::vector<char> FBlock;
    std::size_t FBegin = 0;  // first byte not yet handed out
    std::size_t FEnd = 0;    // end of the bytes read
    bool FInputEnded = false;
};
