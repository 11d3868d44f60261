// Watches from a second thread for the error box of this process, notes what
// it shows and presses its OK button, as a user would.
#pragma once

#include <windows.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

struct TSeenBox {
    bool Seen = false;
    std::wstring Caption;
    std::wstring Text;
    HWND Owner = nullptr;
    bool HasIcon = false;
    bool WatchedWindowEnabled = true;   // the window named at the start, while the box was open
};

// The error boxes of this process that are on the screen now, in z-order
// (the one on top first).
std::vector<HWND> VisibleErrorBoxes();
// What a box shows: caption, text, owner and icon.
TSeenBox ReadErrorBox(HWND box);

class TErrorBoxWatcher {
public:
    // `watched`: a window that must be disabled while the box is open.
    explicit TErrorBoxWatcher(HWND watched);
    ~TErrorBoxWatcher();
    TErrorBoxWatcher(const TErrorBoxWatcher&) = delete;
    TErrorBoxWatcher& operator=(const TErrorBoxWatcher&) = delete;

    // Waits for the watcher to finish (it presses OK on the first box).
    TSeenBox Result();

private:
    void Watch();

    HWND FWatched;
    TSeenBox FSeen;
    std::atomic<bool> FStop{false};
    std::thread FThread;
};
