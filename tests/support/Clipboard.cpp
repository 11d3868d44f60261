/*
 * Carries text between narrow strings and the clipboard's Unicode format, with one scope guard
 * holding the clipboard open and another owning the global memory. To write, the block is filled,
 * the clipboard opened and emptied, and the block handed over; to read, the text is copied out
 * before the clipboard closes.
 */
#include "Clipboard.h"

#include <cstring>
#include <stdexcept>

#include "base/WideText.h"

namespace {

// Open for the life of the object; one owner at a time may hold it.
class TOpenClipboard {
public:
    explicit TOpenClipboard(HWND owner)
    {
        // A throw here skips the destructor, so CloseClipboard runs only after a successful open.
        if (!OpenClipboard(owner))
            throw std::runtime_error("OpenClipboard failed");
    }
    ~TOpenClipboard() { CloseClipboard(); }
    TOpenClipboard(const TOpenClipboard&) = delete;
    TOpenClipboard& operator=(const TOpenClipboard&) = delete;
};

// Global memory until the clipboard takes it over.
class TGlobalText {
public:
    // SetClipboardData needs movable memory; the extra character is the terminating null, so "ab"
    // takes 6 bytes.
    explicit TGlobalText(const std::wstring& text)
        : FMemory(GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t)))
    {
        if (!FMemory)
            throw std::runtime_error("GlobalAlloc failed");
        void* bytes = GlobalLock(FMemory);
        std::memcpy(bytes, text.c_str(), (text.size() + 1) * sizeof(wchar_t));
        GlobalUnlock(FMemory);
    }
    ~TGlobalText()
    {
        if (FMemory)
            GlobalFree(FMemory);
    }
    TGlobalText(const TGlobalText&) = delete;
    TGlobalText& operator=(const TGlobalText&) = delete;
    HGLOBAL Get() const { return FMemory; }
    void Release() { FMemory = nullptr; }

private:
    HGLOBAL FMemory;
};

} // namespace

void PutOnClipboard(HWND owner, std::string_view text)
{
    TGlobalText memory(Widen(text));
    TOpenClipboard clipboard(owner);
    // Emptying also makes `owner` the clipboard's owner, so it comes before SetClipboardData.
    EmptyClipboard();
    if (!SetClipboardData(CF_UNICODETEXT, memory.Get()))
        throw std::runtime_error("SetClipboardData failed");
    // The system owns the block from here on, and freeing it would corrupt the clipboard.
    memory.Release();
}

std::string ClipboardText(HWND owner)
{
    TOpenClipboard clipboard(owner);
    HANDLE data = GetClipboardData(CF_UNICODETEXT);
    if (!data)
        return {};
    const auto* text = static_cast<const wchar_t*>(GlobalLock(data));
    std::string result = text ? Narrow(text) : std::string();
    GlobalUnlock(data);
    return result;
}
