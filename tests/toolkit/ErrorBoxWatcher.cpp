#include "ErrorBoxWatcher.h"

#include <chrono>

namespace {

struct TSearch {
    DWORD Process;
    HWND Found = nullptr;
};

BOOL CALLBACK FindBox(HWND window, LPARAM search)
{
    auto* s = reinterpret_cast<TSearch*>(search);
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == s->Process && IsWindowVisible(window) && std::wstring(name) == L"#32770") {
        s->Found = window;
        return FALSE;
    }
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
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!FStop && std::chrono::steady_clock::now() < giveUp) {
        TSearch search{GetCurrentProcessId()};
        EnumWindows(FindBox, reinterpret_cast<LPARAM>(&search));
        if (search.Found) {
            HWND box = search.Found;
            Sleep(100);   // let the box finish laying itself out
            FSeen.Seen = true;
            wchar_t caption[512] = {};
            GetWindowTextW(box, caption, 512);
            FSeen.Caption = caption;
            FSeen.Owner = GetWindow(box, GW_OWNER);
            FSeen.WatchedWindowEnabled = FWatched && IsWindowEnabled(FWatched);
            EnumChildWindows(box, ReadChild, reinterpret_cast<LPARAM>(&FSeen));
            PostMessageW(box, WM_COMMAND, IDOK, 0);
            return;
        }
        Sleep(20);
    }
}
