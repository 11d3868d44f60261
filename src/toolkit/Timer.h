// A message timer: its ticks arrive through the message loop like any other
// message. Setting Enabled or Interval to a different value restarts a full
// period; setting the value a property already has changes nothing.
// A handler that fails tick after tick with the same message (a clock that
// the calendar cannot hold) is reported once for the whole run of failures:
// again only after a tick that runs without error, or one that fails with
// another message.
#pragma once

#include <windows.h>

#include <cstdint>
#include <exception>
#include <optional>
#include <string>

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
    void ReportFailure(const std::exception& error);

    bool FEnabled = true;
    std::uint32_t FInterval = 1000;
    TNotifyEvent FOnTimer;
    bool FRunning = false;
    TTimerHost& FHost;
    UINT_PTR FId;
    std::optional<std::string> FReportedFailure;   // the message of the run of failures reported
};
