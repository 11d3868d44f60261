#include "ErrorBox.h"

#include <string_view>
#include <vector>

#include "base/Utf8.h"
#include "base/WideText.h"

namespace {

// Disables the thread's other windows for the life of a modal box and gives
// the activation back afterwards.
class TTaskWindowsDisabled {
public:
    explicit TTaskWindowsDisabled(HWND owner) : FOwner(owner), FActive(GetActiveWindow())
    {
        EnumThreadWindows(GetCurrentThreadId(), &Disable, reinterpret_cast<LPARAM>(this));
    }
    ~TTaskWindowsDisabled()
    {
        for (auto it = FDisabled.rbegin(); it != FDisabled.rend(); ++it)
            if (IsWindow(*it))
                EnableWindow(*it, TRUE);
        if (FActive && IsWindow(FActive))
            SetActiveWindow(FActive);
    }
    TTaskWindowsDisabled(const TTaskWindowsDisabled&) = delete;
    TTaskWindowsDisabled& operator=(const TTaskWindowsDisabled&) = delete;

private:
    static BOOL CALLBACK Disable(HWND window, LPARAM self)
    {
        auto* disabler = reinterpret_cast<TTaskWindowsDisabled*>(self);
        // The owner is disabled by the box itself.
        if (window != disabler->FOwner && IsWindowVisible(window) && IsWindowEnabled(window)) {
            EnableWindow(window, FALSE);
            disabler->FDisabled.push_back(window);
        }
        return TRUE;
    }

    HWND FOwner;
    HWND FActive;
    std::vector<HWND> FDisabled;
};

// The start of the last UTF-8 character.
size_t LastCharacterStart(const std::string& text)
{
    size_t start = text.size() - 1;
    while (start > 0 && IsContinuationByte(text[start]))
        --start;
    return start;
}

} // namespace

std::string ErrorBoxText(std::string message)
{
    if (message.empty())
        return message;
    const size_t start = LastCharacterStart(message);
    const auto last = std::string_view(message).substr(start);
    // Compared as unsigned bytes, a longer string with the same first byte sorting after.
    const auto first = static_cast<unsigned char>(last.front());
    if (first > '.' || (first == '.' && last.size() > 1))
        message += '.';
    return message;
}

bool ShowErrorBox(HWND owner, const std::string& text, const std::string& caption)
{
    TTaskWindowsDisabled disabled(owner);
    return MessageBoxW(owner, Widen(text).c_str(), Widen(caption).c_str(), MB_OK | MB_ICONERROR) != 0;
}
