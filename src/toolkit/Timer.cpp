#include "Timer.h"

#include "Application.h"
#include "ToolkitErrors.h"
#include "WindowClass.h"

namespace {
constexpr UINT_PTR TimerId = 1;
constexpr wchar_t TimerWindowClass[] = L"TTimerWindow";
}

TTimer::TTimer(TComponent* owner) : TComponent(owner)
{
    RegisterWindowClass(TimerWindowClass, WindowProc);
    FWindow.Reset(CreateWindowExW(0, TimerWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                  GetModuleHandleW(nullptr), this));
    if (!FWindow)
        throw EOutOfResources("タイマーを取得できません");
}

TTimer::~TTimer()
{
    StopTimer();
    if (FWindow)
        SetWindowLongPtrW(FWindow.Get(), GWLP_USERDATA, 0);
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
        KillTimer(FWindow.Get(), TimerId);
    FRunning = false;
}

void TTimer::UpdateTimer()
{
    StopTimer();
    if (!FEnabled || FInterval == 0 || !FOnTimer)
        return;
    // Windows clamps intervals above USER_TIMER_MAXIMUM (about 24.8 days) to it.
    if (!SetTimer(FWindow.Get(), TimerId, FInterval, nullptr))
        throw EOutOfResources("タイマーを取得できません");
    FRunning = true;
}

LRESULT CALLBACK TTimer::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    } else if (message == WM_TIMER && wParam == TimerId) {
        auto* timer = reinterpret_cast<TTimer*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        // A tick still queued when the timer was stopped is dropped.
        if (timer && timer->FRunning && timer->FOnTimer) {
            try {
                timer->FOnTimer(timer);
            } catch (const std::exception& error) {
                Application.HandleException(error);
            }
        }
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}
