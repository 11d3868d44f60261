// Standard streams on Windows: raw bytes through ReadFile and WriteFile, and
// on a console UTF-16 through WriteConsoleW, so that the Japanese messages
// show whatever the console's code page.
#include <windows.h>

#include <array>
#include <cstddef>
#include <string_view>

#include "StandardStreams.h"
#include "base/Utf8.h"

namespace {

class THandleSource final : public TByteSource {
public:
    explicit THandleSource(HANDLE handle) : FHandle(handle) {}

    std::size_t Read(char* buffer, std::size_t capacity) override
    {
        // A broken pipe, a closed or missing handle: the input has ended.
        DWORD count = 0;
        const DWORD wanted = capacity > MAXDWORD ? MAXDWORD : static_cast<DWORD>(capacity);
        if (FHandle == nullptr || FHandle == INVALID_HANDLE_VALUE ||
            !ReadFile(FHandle, buffer, wanted, &count, nullptr)) {
            return 0;
        }
        return count;
    }

private:
    HANDLE FHandle;  // borrowed: the process's standard handle
};

class THandleSink final : public TByteSink {
public:
    explicit THandleSink(HANDLE handle) : FHandle(handle) {}

    bool Write(std::string_view bytes) override
    {
        while (!bytes.empty()) {
            DWORD written = 0;
            const DWORD wanted = bytes.size() > MAXDWORD ? MAXDWORD : static_cast<DWORD>(bytes.size());
            if (!WriteFile(FHandle, bytes.data(), wanted, &written, nullptr) || written == 0) return false;
            bytes.remove_prefix(written);
        }
        return true;
    }

private:
    HANDLE FHandle;  // borrowed: the process's standard handle
};

// UTF-8 turned into UTF-16 piece by piece. A character cut in two by the end
// of a piece waits for the rest of its bytes.
class TConsoleSink final : public TByteSink {
public:
    explicit TConsoleSink(HANDLE handle) : FHandle(handle) {}

    bool Write(std::string_view bytes) override
    {
        while (!bytes.empty()) {
            // The held bytes of a cut character and as many new bytes as fit.
            std::size_t size = FHeldSize;
            for (; size < FPiece.size() && !bytes.empty(); ++size) {
                FPiece[size] = bytes.front();
                bytes.remove_prefix(1);
            }
            std::size_t whole = size;
            std::size_t back = 0;
            while (back < 3 && back < whole && IsContinuationByte(FPiece[whole - 1 - back])) ++back;
            if (back < whole && LeadNeedsMore(FPiece[whole - 1 - back], back)) whole -= back + 1;
            if (!WriteUtf8(std::string_view(FPiece.data(), whole))) return false;
            FHeldSize = size - whole;
            for (std::size_t i = 0; i < FHeldSize; ++i) FPiece[i] = FPiece[whole + i];
        }
        return true;
    }

private:
    // A lead byte followed by fewer continuation bytes than it announces.
    static bool LeadNeedsMore(char lead, std::size_t following)
    {
        const auto byte = static_cast<unsigned char>(lead);
        const std::size_t expected = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : 0;
        return following < expected;
    }

    bool WriteUtf8(std::string_view text)
    {
        if (text.empty()) return true;
        const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                               FWide.data(), static_cast<int>(FWide.size()));
        if (length <= 0) return false;
        DWORD written = 0;
        return WriteConsoleW(FHandle, FWide.data(), static_cast<DWORD>(length), &written, nullptr) != 0;
    }

    HANDLE FHandle;  // borrowed: the process's standard handle
    std::array<char, 4096> FPiece{};
    std::size_t FHeldSize = 0;
    // One UTF-16 unit per byte at most.
    std::array<wchar_t, 4096> FWide{};
};

bool IsConsole(HANDLE handle)
{
    DWORD mode = 0;
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0;
}

std::unique_ptr<TByteSink> SinkOf(DWORD standardHandle)
{
    const HANDLE handle = GetStdHandle(standardHandle);
    if (IsConsole(handle)) return std::make_unique<TConsoleSink>(handle);
    return std::make_unique<THandleSink>(handle);
}

}  // namespace

TProcessStreams::TProcessStreams()
    : FInput(std::make_unique<THandleSource>(GetStdHandle(STD_INPUT_HANDLE))),
      FOutput(SinkOf(STD_OUTPUT_HANDLE)),
      FErrors(SinkOf(STD_ERROR_HANDLE))
{
}

TProcessStreams::~TProcessStreams() = default;
