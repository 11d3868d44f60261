/*
 * Keeps the program going around one hidden window: it runs the message loop, drives the timers,
 * gathers errors and takes everything down at exit. Run and ProcessMessages both hand messages to
 * ProcessMessage, which offers a key press to the form's shortcuts before dispatching it. WndProc
 * passes ticks to their timers and turns closing and activation towards the main form. Errors from
 * handlers and ticks meet in ReportError, and FErrorBoxes calls back into ShowError for the box.
 */
#include "Application.h"

#include "ErrorBoundary.h"
#include "ErrorBox.h"
#include "Keyboard.h"
#include "Timer.h"
#include "WindowClass.h"
#include "WindowText.h"
#include "base/Exceptions.h"
#include "base/WideText.h"

TApplication Application;

namespace {

constexpr wchar_t ApplicationWindowClass[] = L"TApplication";
constexpr int TitleLimit = 255;

// The low four bits of a system command's code are the system's own (the
// move command carries the hit-test code there): the command is the rest.
constexpr WPARAM SystemCommandMask = 0xFFF0;

BOOL CALLBACK HideOwnedWindow(HWND window, LPARAM owner)
{
    if (GetWindow(window, GW_OWNER) == reinterpret_cast<HWND>(owner))
        ShowWindow(window, SW_HIDE);
    return TRUE;
}

} // namespace

TApplication::TApplication() : TComponent(nullptr) {}

void TApplication::Initialize()
{
    if (FHandle)
        return;
    FIcon = LoadIconW(GetModuleHandleW(nullptr), L"MAINICON");
    // Made once here: a class given no small icon has the system make one
    // from the large icon again for every class registered. Not shared: a
    // shared load may hand back the large icon already loaded.
    FSmallIcon.Reset(static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), L"MAINICON", IMAGE_ICON,
                                                   GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON),
                                                   LR_DEFAULTCOLOR)));
    RegisterWindowClass(ApplicationWindowClass, TWindowThunk<TApplication>::WindowProc, 0, nullptr,
                        {FIcon, FSmallIcon.Get()});
    // A zero-size window in the middle of the screen: never seen, but it is
    // the program's entry on the taskbar. The thunk sets FHandle.
    if (!CreateWindowExW(0, ApplicationWindowClass, L"",
                         WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
                         GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0, nullptr,
                         nullptr, GetModuleHandleW(nullptr), this))
        throw Exception("Cannot create the application window");
}

TApplication::~TApplication()
{
    FMainForm = nullptr;
    // The base destructor frees the components too, but by then FTimers and FErrorBoxes, which
    // UnregisterTimer uses, would be gone.
    DestroyComponents();
    if (FHandle)
        SetWindowLongPtrW(FHandle.Get(), GWLP_USERDATA, 0);
}

std::string TApplication::Title() const
{
    return GetWindowTextUtf8(Handle());
}

void TApplication::SetTitle(std::string_view title)
{
    Initialize();   // the title is the application window's text
    SetWindowTextUtf8(Handle(), title);
}

void TApplication::AdoptForm(std::unique_ptr<TComponent> form, TForm* asForm)
{
    InsertComponent(std::move(form));
    if (!FMainForm)
        FMainForm = asForm;
}

void TApplication::Run()
{
    // Set before anything is shown, so that TProgramExit still cleans up when an exception leaves
    // Run.
    FShutdownPending = true;
    if (FMainForm) {
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        GetStartupInfoW(&startup);
        // Only two of the launcher's wishes are followed, maximized and minimized without
        // activation; any other value, SW_HIDE included, shows the form normally.
        int show = SW_SHOWNORMAL;
        if (startup.dwFlags & STARTF_USESHOWWINDOW) {
            if (startup.wShowWindow == SW_SHOWMAXIMIZED)
                show = SW_SHOWMAXIMIZED;
            else if (startup.wShowWindow == SW_SHOWMINNOACTIVE)
                show = SW_SHOWMINNOACTIVE;
        }
        ShowWindow(Handle(), SW_SHOWNA);
        FMainForm->Show(show);
    }
    while (!FTerminated) {
        MSG message;
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got <= 0) {
            FTerminated = true;
            break;
        }
        ProcessMessage(message);
    }
}

void TApplication::Terminate()
{
    PostQuitMessage(0);
}

void TApplication::ProcessMessages()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            // WM_QUIT is out of the queue now, so an outer Run would wait for it in vain; the flag
            // ends that loop instead.
            FTerminated = true;
            break;
        }
        ProcessMessage(message);
    }
}

bool TApplication::ProcessMessage(MSG& message)
{
    if (IsShortCutMessage(message))
        return true;
    TranslateMessage(&message);
    DispatchMessageW(&message);
    return true;
}

bool TApplication::IsShortCutMessage(const MSG& message)
{
    if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN)
        return false;
    TForm* form = TForm::FromHandle(GetAncestor(message.hwnd, GA_ROOT));
    if (!form)
        return false;
    // A shortcut whose handler failed counts as handled.
    return CatchAll(*this, true, [&] {
        return form->IsShortCut(message.hwnd, static_cast<std::uint16_t>(message.wParam), CurrentShiftState());
    });
}

void TApplication::HandleException(const std::exception& error)
{
    ReportError(EventHandlerSource, error);
}

void TApplication::TickFailed(UINT_PTR timerId, const std::exception& error)
{
    ReportError(timerId, error);
}

void TApplication::TickRanThrough(UINT_PTR timerId) noexcept
{
    FErrorBoxes.RanThrough(timerId);
}

void TApplication::ReportError(TErrorSource source, const std::exception& error)
{
    // Sent rather than posted: the window holding the capture has handled the cancel before an
    // error box can open and need the mouse.
    if (HWND capture = GetCapture())
        SendMessageW(capture, WM_CANCELMODE, 0, 0);
    FErrorBoxes.Failed(source, error.what(), [this](const std::string& message) { return ShowError(message); });
}

bool TApplication::ShowError(const std::string& message)
{
    if (OnException) {
        OnException(Exception(message));
        return true;
    }
    std::string caption = Title();
    // The test counts UTF-8 bytes, the cut UTF-16 units. A title of 100 kana is 300 bytes and
    // enters the branch, yet comes back whole; one of 300 kana keeps its first 255.
    if (caption.size() > TitleLimit)
        caption = Narrow(Widen(caption).substr(0, TitleLimit));
    return ::ShowErrorBox(Handle(), ErrorBoxText(message), caption);
}

void TApplication::MessageBeep(UINT type)
{
    if (OnMessageBeep)
        OnMessageBeep(type);
    else
        ::MessageBeep(type);
}

void TApplication::Shutdown()
{
    FShutdownPending = false;
    EnumThreadWindows(GetCurrentThreadId(), &HideOwnedWindow, reinterpret_cast<LPARAM>(Handle()));
    if (TForm* form = FMainForm) {
        form->BeforeDestruction();
        // The destroy handler has run with the main form still in place. The pointer is cleared
        // before the form dies, so messages that reach WndProc meanwhile find no main form to
        // call.
        FMainForm = nullptr;
        DestroyComponent(form);
    }
    DestroyComponents();
    FTerminated = false;
}

UINT_PTR TApplication::RegisterTimer(TTimer& timer)
{
    // Ids count up from 1 and are not handed out again when a timer goes, so a late WM_TIMER
    // cannot reach a newer timer.
    FTimers.push_back(TTimerEntry{++FLastTimerId, &timer});
    return FLastTimerId;
}

void TApplication::UnregisterTimer(TTimer& timer)
{
    std::erase_if(FTimers, [&timer](const TTimerEntry& entry) { return entry.Timer == &timer; });
    // The timer must still carry its registered id here, since the queue knows its errors by that
    // id alone.
    FErrorBoxes.Forget(timer.Id());
}

LRESULT TApplication::WndProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_TIMER:
    {
        // A tick for a timer that is gone finds no entry and is dropped.
        TTimer* timer = nullptr;
        for (const TTimerEntry& entry : FTimers)
            if (entry.Id == wParam)
                timer = entry.Timer;
        // Called after the loop has ended, because a tick may add or remove timers and so change
        // FTimers.
        if (timer)
            timer->Tick();
        return 0;
    }
    case WM_CLOSE:
        // DefWindowProcW would destroy this window, so the message stops here even without a main
        // form.
        if (FMainForm)
            FMainForm->Close();
        return 0;
    case WM_SYSCOMMAND:
        // Close on the taskbar entry closes the main form.
        if ((wParam & SystemCommandMask) == SC_CLOSE) {
            if (FMainForm)
                FMainForm->Close();
            return 0;
        }
        break;
    case WM_SETFOCUS:
    case WM_ACTIVATE:
        // The low word of wParam is an activation state only for WM_ACTIVATE; for WM_SETFOCUS it
        // belongs to a window handle, hence the separate test. A disabled main form, as under a
        // modal dialog, is not activated.
        if ((message == WM_SETFOCUS || LOWORD(wParam) != WA_INACTIVE) && FMainForm && FMainForm->Visible() &&
            IsWindowEnabled(FMainForm->Handle())) {
            SetActiveWindow(FMainForm->Handle());
            return 0;
        }
        break;
    case WM_QUERYENDSESSION:
        return TRUE;
    case WM_ENDSESSION:
        // Zero means the session goes on after all. Otherwise the clean-up must run here, as
        // ExitProcess does not unwind the stack and TProgramExit would not get its turn.
        if (wParam) {
            Shutdown();
            ExitProcess(0);
        }
        return 0;
    default:
        break;
    }
    return DefWindowProcW(Handle(), message, wParam, lParam);
}
