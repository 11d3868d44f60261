/*
 * Finds this process's visible dialogs among the top-level windows and reads a box's caption,
 * owner, icon and text. The watcher's thread polls with these functions, records the topmost box,
 * posts OK to it and ends. It writes the result without a lock, so callers get it only after
 * joining the thread.
 */
#include "ErrorBoxWatcher.h"

#include <chrono>

namespace {

BOOL CALLBACK CollectBox(HWND window, LPARAM found)
{
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    // #32770 is the system's dialog class; a longer name cut to 15 characters still cannot match
    // it.
    if (process == GetCurrentProcessId() && IsWindowVisible(window) && std::wstring(name) == L"#32770")
        reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
    return TRUE;
}

BOOL CALLBACK ReadChild(HWND child, LPARAM seen)
{
    auto* box = reinterpret_cast<TSeenBox*>(seen);
    wchar_t name[16] = {};
    GetClassNameW(child, name, 16);
    if (std::wstring(name) != L"Static")
        return TRUE;
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(child, GWL_STYLE));
    // The icon is a Static control as well, so only its style type tells it from the message text.
    if ((style & SS_TYPEMASK) == SS_ICON) {
        box->HasIcon = true;
        return TRUE;
    }
    wchar_t text[1024] = {};
    GetWindowTextW(child, text, 1024);
    if (text[0])
        box->Text = text;
    return TRUE;
}

} // namespace

std::vector<HWND> VisibleErrorBoxes()
{
    std::vector<HWND> found;
    EnumWindows(CollectBox, reinterpret_cast<LPARAM>(&found));
    return found;
}

TSeenBox ReadErrorBox(HWND box)
{
    TSeenBox seen;
    seen.Seen = true;
    wchar_t caption[512] = {};
    GetWindowTextW(box, caption, 512);
    seen.Caption = caption;
    seen.Owner = GetWindow(box, GW_OWNER);
    EnumChildWindows(box, ReadChild, reinterpret_cast<LPARAM>(&seen));
    return seen;
}

// FThread is declared last, so the fields Watch uses are initialised before it starts.
TErrorBoxWatcher::TErrorBoxWatcher(HWND watched) : FWatched(watched), FThread([this] { Watch(); }) {}

TErrorBoxWatcher::~TErrorBoxWatcher()
{
    FStop = true;
    if (FThread.joinable())
        FThread.join();
}

TSeenBox TErrorBoxWatcher::Result()
{
    if (FThread.joinable())
        FThread.join();
    return FSeen;
}

void TErrorBoxWatcher::Watch()
{
    // After 20 seconds without a box the thread ends, and Result returns Seen as false.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!FStop && std::chrono::steady_clock::now() < giveUp) {
        const std::vector<HWND> boxes = VisibleErrorBoxes();
        if (!boxes.empty()) {
            HWND box = boxes.front();
            Sleep(100);   // let the box finish laying itself out
            FSeen = ReadErrorBox(box);
            // Read before OK is posted, because closing a modal box enables its owner again.
            FSeen.WatchedWindowEnabled = FWatched && IsWindowEnabled(FWatched);
            PostMessageW(box, WM_COMMAND, IDOK, 0);
            return;
        }
        Sleep(20);
    }
}
