/*
 * Finds another process's windows by process id and class name, and reads their order, text and
 * position from outside. The searches take a single look at the desktop as it stands;
 * WaitForWindow repeats one through WaitUntil until a visible match turns up or time runs out.
 */
#include "AppWindows.h"

#include <thread>

#include "WindowRects.h"
#include "base/WideText.h"

namespace vt::e2e {

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout,
               std::chrono::milliseconds step)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // Tested before the clock, so even a zero timeout gets one try, and the last sleep is
        // followed by another. A call can therefore outlast the timeout by about one step.
        if (condition())
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(step);
    }
}

namespace {

// Window class names ignore case, hence the TRUE; the ordinal comparison keeps the locale out of
// it.
bool SameClass(HWND window, std::wstring_view className)
{
    const std::wstring actual = ClassName(window);
    return CompareStringOrdinal(actual.data(), static_cast<int>(actual.size()), className.data(),
                                static_cast<int>(className.size()), TRUE) == CSTR_EQUAL;
}

struct TSearch
{
    DWORD ProcessId;
    // Only a view: the caller's text must last until EnumWindows returns, which it does after the
    // last callback.
    std::wstring_view ClassName;
    std::vector<HWND> Found;
};

BOOL CALLBACK CollectTopLevel(HWND window, LPARAM data)
{
    auto& search = *reinterpret_cast<TSearch*>(data);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == search.ProcessId && SameClass(window, search.ClassName))
        search.Found.push_back(window);
    // FALSE would end the enumeration at this window.
    return TRUE;
}

}  // namespace

std::vector<HWND> TopLevelWindows(DWORD processId, std::wstring_view className)
{
    TSearch search{processId, className, {}};
    EnumWindows(CollectTopLevel, reinterpret_cast<LPARAM>(&search));
    return search.Found;
}

HWND WaitForWindow(DWORD processId, std::wstring_view className, std::chrono::milliseconds timeout,
                   std::chrono::milliseconds step)
{
    HWND found = nullptr;
    WaitUntil(
        [&] {
            for (HWND window : TopLevelWindows(processId, className))
                if (IsWindowVisible(window)) {
                    found = window;
                    return true;
                }
            return false;
        },
        timeout, step);
    return found;
}

// Takes the first match, visible or not, without waiting; null if there is none.
HWND FindHiddenWindow(DWORD processId, std::wstring_view className)
{
    const auto windows = TopLevelWindows(processId, className);
    return windows.empty() ? nullptr : windows.front();
}

std::vector<HWND> Children(HWND parent, std::wstring_view className)
{
    std::vector<HWND> found;
    // Walks the direct children from the top of the z-order down; grandchildren are not visited.
    for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
        if (SameClass(child, className))
            found.push_back(child);
    return found;
}

// GW_HWNDNEXT steps down among siblings, so windows with different parents, or a window compared
// with itself, give false.
bool LiesAbove(HWND upper, HWND lower)
{
    for (HWND below = GetWindow(upper, GW_HWNDNEXT); below != nullptr; below = GetWindow(below, GW_HWNDNEXT))
        if (below == lower)
            return true;
    return false;
}

std::string WindowText(HWND window)
{
    // WM_GETTEXT is marshalled across processes; the time-out keeps a hung
    // program from hanging the test.
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length))
        return {};
    // WM_GETTEXT counts the closing null in the size it is given but not in its result: "Y2K" has
    // length 3, needs 4 and returns 3, to which the text is then cut.
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                             SMTO_ABORTIFHUNG, 5000, &copied))
        return {};
    text.resize(copied);
    return Narrow(text);
}

std::wstring ClassName(HWND window)
{
    wchar_t name[256] = {};
    const int length = GetClassNameW(window, name, 256);
    // A failed call returns 0 and gives an empty name.
    return std::wstring(name, static_cast<size_t>(length > 0 ? length : 0));
}

POINT ScreenCentre(HWND window)
{
    const RECT rect = ScreenRect(window);
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

std::string MessageText(HWND box)
{
    // A message box's icon is a Static too, but without text, so the first one with text is the
    // message.
    for (HWND child : Children(box, L"Static")) {
        const std::string text = WindowText(child);
        if (!text.empty())
            return text;
    }
    return {};
}

}  // namespace vt::e2e
