// A message timer: its ticks arrive through the message loop like any other
// message. Setting Enabled or Interval to a different value restarts a full
// period; setting the value a property already has changes nothing.
// How each tick ends goes to the host's error display, which reports a
// handler that fails tick after tick with the same message (a clock that
// the calendar cannot hold) once for the whole run of failures.
#pragma once

#include <windows.h>

#include <cstdint>

#include "Component.h"

class TTimerHost;

class TTimer : public TComponent {
public:
    // The timer ticks at the first of its owners that is a timer host.
    explicit TTimer(TComponent* owner);
    ~TTimer() override;

    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool enabled);
    // Milliseconds; 0 never ticks, even while enabled.
    std::uint32_t Interval() const { return FInterval; }
    void SetInterval(std::uint32_t interval);
    void SetOnTimer(TNotifyEvent handler);

    // Whether a system timer is running right now.
    bool Running() const { return FRunning; }
    // Ticks arrive at the host's window as WM_TIMER with this id.
    HWND Handle() const;
    UINT_PTR Id() const { return FId; }

    // A tick from the message loop; dropped while the timer is stopped. An
    // error that leaves the handler goes to the application object.
    void Tick();

private:
    void UpdateTimer();
    void StopTimer();

    bool FEnabled = true;
    std::uint32_t FInterval = 1000;
    TNotifyEvent FOnTimer;
    bool FRunning = false;
    TTimerHost& FHost;
    UINT_PTR FId;
};
