/*
 * Reads and writes window texts as UTF-8, converting to and from the wide strings that Windows
 * uses.
 */
#include "WindowText.h"

#include "base/WideText.h"

std::string GetWindowTextUtf8(HWND window)
{
    const int length = GetWindowTextLengthW(window);
    if (length <= 0)
        return {};
    // One unit more for the terminating null, which the count from GetWindowTextW leaves out and
    // the resize cuts off.
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(window, text.data(), length + 1);
    text.resize(static_cast<size_t>(copied > 0 ? copied : 0));
    return Narrow(text);
}

bool SetWindowTextUtf8(HWND window, std::string_view text)
{
    if (GetWindowTextUtf8(window) == text)
        return false;
    return SetWindowTextW(window, Widen(text).c_str()) != FALSE;
}
