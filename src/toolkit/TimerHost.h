// Where timers tick: the window that receives their WM_TIMER and the table
// that maps a tick's id back to its timer. A timer finds its host among its
// owners; the application object is the host of every timer of a program.
#pragma once

#include <windows.h>

#include <exception>

class TTimer;

class TTimerHost {
public:
    virtual HWND TimerWindow() const = 0;
    // An id of its own for the timer, never handed out again.
    virtual UINT_PTR RegisterTimer(TTimer& timer) = 0;
    virtual void UnregisterTimer(TTimer& timer) = 0;
    // How each tick of a timer ended, for the error display, which reports
    // a timer's run of failures once: an error left its handler, or the
    // handler ran through.
    virtual void TickFailed(UINT_PTR timerId, const std::exception& error) = 0;
    virtual void TickRanThrough(UINT_PTR timerId) noexcept = 0;

protected:
    ~TTimerHost() = default;
};
