#include "MessageGate.h"

#include <stdexcept>
#include <string>

#include "RealInput.h"

namespace {

// A hook procedure gets no data of its own: the thread's one gate.
thread_local TMessageGate* ActiveGate = nullptr;

// The timers tick at the application window.
bool IsTimerWindow(HWND window)
{
    wchar_t name[32] = {};
    GetClassNameW(window, name, 32);
    return std::wstring(name) == L"TApplication";
}

} // namespace

TMessageGate::TMessageGate()
{
    if (ActiveGate)
        throw std::logic_error("one message gate per thread");
    FHook.Reset(SetWindowsHookExW(WH_GETMESSAGE, GetMessageHook, nullptr, GetCurrentThreadId()));
    if (!FHook)
        throw std::runtime_error("SetWindowsHookExW failed: " + std::to_string(GetLastError()));
    ActiveGate = this;
}

TMessageGate::~TMessageGate()
{
    ActiveGate = nullptr;
}

void TMessageGate::Deliver(TTimer& timer)
{
    const auto key = std::make_pair(timer.Handle(), static_cast<WPARAM>(timer.Id()));
    ++FDeliveries[key];
    PostMessageW(timer.Handle(), WM_TIMER, timer.Id(), 0);
    Pump();
    // A delivery the loop never took (the queue held a tick of the timer's
    // own, taken in its place) is not carried over to the next one.
    FDeliveries.erase(key);
}

void TMessageGate::Taken(MSG& message)
{
    FHandling = message.message;
    if (message.message != WM_TIMER || !IsTimerWindow(message.hwnd))
        return;
    auto delivery = FDeliveries.find(std::make_pair(message.hwnd, message.wParam));
    if (delivery != FDeliveries.end() && delivery->second > 0) {
        --delivery->second;
        return;
    }
    // Its own tick: nothing to handle.
    message.message = WM_NULL;
    FHandling = WM_NULL;
}

LRESULT CALLBACK TMessageGate::GetMessageHook(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HC_ACTION && wParam == PM_REMOVE && ActiveGate)
        ActiveGate->Taken(*reinterpret_cast<MSG*>(lParam));
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
