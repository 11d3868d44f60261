// vtdate run in the test's own process: arguments, standard input and a
// fixed date in; standard output, standard error and the exit code out.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "../date/FixedClock.h"
#include "TestValues.h"
#include "cli/streams/ByteStreams.h"
#include "cli/VtDate.h"

// Hands out its text in pieces of a chosen size, so that lines cross the
// reader's blocks the way a pipe cuts them.
class TTextSource final : public TByteSource {
public:
    explicit TTextSource(std::string text, std::size_t piece = 4096) : FText(std::move(text)), FPiece(piece) {}

    std::size_t Read(char* buffer, std::size_t capacity) override
    {
        const std::size_t count = std::min({capacity, FPiece, FText.size() - FPos});
        std::memcpy(buffer, FText.data() + FPos, count);
        FPos += count;
        return count;
    }

private:
    std::string FText;
    std::size_t FPiece;
    std::size_t FPos = 0;
};

// Hands out its text, then fails as a disk with a bad sector does.
class TFailingSource final : public TByteSource {
public:
    explicit TFailingSource(std::string text) : FText(std::move(text)) {}

    std::size_t Read(char* buffer, std::size_t capacity) override
    {
        if (FText.empty()) throw EStreamError("Input/output error");
        const std::size_t count = std::min(capacity, FText.size());
        std::memcpy(buffer, FText.data(), count);
        FText.erase(0, count);
        return count;
    }

private:
    std::string FText;
};

class TTextSink final : public TByteSink {
public:
    void Write(std::string_view bytes) override
    {
        if (Broken) throw EStreamError("Broken pipe");
        Text += bytes;
    }

    std::string Text;
    bool Broken = false;  // a sink whose reader has gone
};

struct TRunResult {
    std::string Output;
    std::string Errors;
    int ExitCode = -1;
};

inline TRunResult RunVtDateWith(const std::vector<std::string>& arguments, std::string input = {},
                                TLocalDate today = In1999, std::size_t piece = 4096)
{
    const std::vector<std::string_view> views(arguments.begin(), arguments.end());
    TTextSource source(std::move(input), piece);
    TTextSink output;
    TTextSink errors;
    const TFixedClock clock(today);
    TRunResult result;
    result.ExitCode = RunVtDate(views, {source, output, errors}, clock);
    result.Output = std::move(output.Text);
    result.Errors = std::move(errors.Text);
    return result;
}
