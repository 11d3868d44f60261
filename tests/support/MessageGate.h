// Watches what the message loop of this thread takes from its queue. The
// window's timers tick on their own once a second; such a tick landing
// between a step of a test and its check would change what is checked, so
// the gate drops the timers' own ticks and lets through only the ticks a
// test delivers. It also remembers which message is being handled, so that
// a test can tell a beep of the key-down from a beep of the character.
#pragma once

#include <windows.h>

#include <map>
#include <utility>

#include "base/Handles.h"
#include "toolkit/Timer.h"

class TMessageGate {
public:
    TMessageGate();
    ~TMessageGate();
    TMessageGate(const TMessageGate&) = delete;
    TMessageGate& operator=(const TMessageGate&) = delete;

    // One tick for the timer through the message loop, as its system timer
    // would send it; a stopped timer drops it.
    void Deliver(TTimer& timer);
    // The message last taken from the queue: the one being handled.
    UINT Handling() const { return FHandling; }

private:
    static LRESULT CALLBACK GetMessageHook(int code, WPARAM wParam, LPARAM lParam);
    void Taken(MSG& message);

    TScopedHandle<HHOOK, UnhookWindowsHookEx> FHook;
    // Ticks posted and not yet taken, per timer (window and id).
    std::map<std::pair<HWND, WPARAM>, int> FDeliveries;
    UINT FHandling = WM_NULL;
};
