#include "Timer.h"

#include "ErrorBoundary.h"
#include "TimerHost.h"
#include "base/Exceptions.h"

namespace {

TTimerHost& HostOf(TComponent* owner)
{
    for (TComponent* component = owner; component; component = component->Owner())
        if (auto* host = dynamic_cast<TTimerHost*>(component))
            return *host;
    throw Exception("A timer must be owned by a component of the application");
}

// What leaves a tick's handler goes to the host as this timer's failure.
struct TTickDisplay {
    TTimerHost& Host;
    UINT_PTR TimerId;
    void HandleException(const std::exception& error) { Host.TickFailed(TimerId, error); }
};

} // namespace

// Every timer ticks at the application window, which exists for the whole
// program anyway: no window of its own to create at start.
TTimer::TTimer(TComponent* owner) : TComponent(owner), FHost(HostOf(owner)), FId(FHost.RegisterTimer(*this)) {}

TTimer::~TTimer()
{
    StopTimer();
    FHost.UnregisterTimer(*this);
}

HWND TTimer::Handle() const
{
    return FHost.TimerWindow();
}

void TTimer::SetEnabled(bool enabled)
{
    if (enabled == FEnabled)
        return;
    FEnabled = enabled;
    UpdateTimer();
}

void TTimer::SetInterval(std::uint32_t interval)
{
    if (interval == FInterval)
        return;
    FInterval = interval;
    UpdateTimer();
}

void TTimer::SetOnTimer(TNotifyEvent handler)
{
    FOnTimer = std::move(handler);
    UpdateTimer();
}

void TTimer::StopTimer()
{
    if (FRunning)
        KillTimer(Handle(), FId);
    FRunning = false;
}

void TTimer::UpdateTimer()
{
    StopTimer();
    if (!FEnabled || FInterval == 0 || !FOnTimer)
        return;
    // Windows clamps intervals above USER_TIMER_MAXIMUM (about 24.8 days) to it.
    if (!SetTimer(Handle(), FId, FInterval, nullptr))
        throw EOutOfResources("タイマーを取得できません");
    FRunning = true;
}

void TTimer::Tick()
{
    // A tick still queued when the timer was stopped is dropped.
    if (!FRunning || !FOnTimer)
        return;
    TTickDisplay display{FHost, FId};
    const bool ranThrough = CatchAll(display, false, [&] {
        FOnTimer(this);
        return true;
    });
    if (ranThrough)
        FHost.TickRanThrough(FId);
}
