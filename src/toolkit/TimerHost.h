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
    // An error that left a timer's handler, for the error display; whether
    // the user has been told.
    virtual bool HandleException(const std::exception& error) = 0;

protected:
    ~TTimerHost() = default;
};
