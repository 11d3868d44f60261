// Standard streams on Windows: raw bytes through ReadFile and WriteFile, and
// on a console UTF-16 through WriteConsoleW, so that the Japanese messages
// show whatever the console's code page. A handle that cannot be read or
// written is reported with the system's text for the error.
#include <windows.h>

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "cli/streams/StandardStreams.h"
#include "base/Utf8.h"
#include "base/WideText.h"

namespace {

// The system's text for an error code, without the line break after it.
std::string SystemMessage(DWORD code)
{
    std::array<wchar_t, 512> text{};
    DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0,
                                  text.data(), static_cast<DWORD>(text.size()), nullptr);
    while (length > 0 && (text[length - 1] == L'\r' || text[length - 1] == L'\n' || text[length - 1] == L' ')) --length;
    if (length == 0) return "system error " + std::to_string(code);
    return Narrow(std::wstring_view(text.data(), length));
}

[[noreturn]] void ThrowStreamError(DWORD code)
{
    throw EStreamError(SystemMessage(code));
}

bool IsHandle(HANDLE handle)
{
    return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

class THandleSource final : public TByteSource {
public:
    explicit THandleSource(HANDLE handle) : FHandle(handle) {}

    std::size_t Read(char* buffer, std::size_t capacity) override
    {
        // No standard input at all is a closed one, not an empty one.
        if (!IsHandle(FHandle)) ThrowStreamError(ERROR_INVALID_HANDLE);
        DWORD count = 0;
        const DWORD wanted = capacity > MAXDWORD ? MAXDWORD : static_cast<DWORD>(capacity);
        if (!ReadFile(FHandle, buffer, wanted, &count, nullptr)) {
            const DWORD error = GetLastError();
            // A pipe whose writer has gone has ended.
            if (error == ERROR_BROKEN_PIPE || error == ERROR_HANDLE_EOF) return 0;
            ThrowStreamError(error);
        }
        return count;
    }

private:
    HANDLE FHandle;  // borrowed: the process's standard handle
};

class THandleSink final : public TByteSink {
public:
    explicit THandleSink(HANDLE handle) : FHandle(handle) {}

    void Write(std::string_view bytes) override
    {
        if (!IsHandle(FHandle)) ThrowStreamError(ERROR_INVALID_HANDLE);
        while (!bytes.empty()) {
            DWORD written = 0;
            const DWORD wanted = bytes.size() > MAXDWORD ? MAXDWORD : static_cast<DWORD>(bytes.size());
            if (!WriteFile(FHandle, bytes.data(), wanted, &written, nullptr)) ThrowStreamError(GetLastError());
            // No byte taken for a non-empty write: the device takes no more.
            if (written == 0) ThrowStreamError(ERROR_WRITE_FAULT);
            bytes.remove_prefix(written);
        }
    }

private:
    HANDLE FHandle;  // borrowed: the process's standard handle
};

// UTF-8 turned into UTF-16 piece by piece. A character cut in two by the end
// of a piece waits for the rest of its bytes.
class TConsoleSink final : public TByteSink {
public:
    explicit TConsoleSink(HANDLE handle) : FHandle(handle) {}

    void Write(std::string_view bytes) override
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
            WriteUtf8(std::string_view(FPiece.data(), whole));
            FHeldSize = size - whole;
            for (std::size_t i = 0; i < FHeldSize; ++i) FPiece[i] = FPiece[whole + i];
        }
    }

private:
    // A lead byte followed by fewer continuation bytes than it announces.
    static bool LeadNeedsMore(char lead, std::size_t following)
    {
        const auto byte = static_cast<unsigned char>(lead);
        const std::size_t expected = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : 0;
        return following < expected;
    }

    void WriteUtf8(std::string_view text)
    {
        if (text.empty()) return;
        const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                               FWide.data(), static_cast<int>(FWide.size()));
        if (length <= 0) ThrowStreamError(GetLastError());
        DWORD written = 0;
        if (!WriteConsoleW(FHandle, FWide.data(), static_cast<DWORD>(length), &written, nullptr)) {
            ThrowStreamError(GetLastError());
        }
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
    return IsHandle(handle) && GetConsoleMode(handle, &mode) != 0;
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
