// The application object: the hidden application window that owns every
// form, carries the title and stands for the program on the taskbar; the
// message loop; the error box for errors that leave an event handler; and
// the clean-up that destroys the main form when the program ends.
#pragma once

#include <windows.h>

#include <exception>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Component.h"
#include "ErrorBoxQueue.h"
#include "Form.h"
#include "TimerHost.h"
#include "WindowThunk.h"
#include "base/Handles.h"

class TTimer;

class TApplication : public TComponent, public TTimerHost {
public:
    TApplication();
    ~TApplication() override;

    HWND Handle() const { return FHandle.Get(); }
    HICON Icon() const { return FIcon; }
    HICON SmallIcon() const { return FSmallIcon.Get(); }

    // Creates the application window (once): not while statics are made,
    // so that a failure reaches the entry point's guard. Creating a form or
    // setting the title makes sure it has run.
    void Initialize();

    std::string Title() const;
    void SetTitle(std::string_view title);

    // Creates a form of class TF owned by the application. `reference` points
    // at the form from before its construction and is cleared again if the
    // construction fails. The first form created is the main form.
    template <class TF, class... Args>
    void CreateForm(TF*& reference, Args&&... args);
    TForm* MainForm() const { return FMainForm; }

    // Shows the main form and handles messages until Terminate().
    void Run();
    void Terminate();
    bool Terminated() const { return FTerminated; }
    // Handles every message already queued, then returns.
    void ProcessMessages();

    // An error that left an event handler: mouse capture released, then the
    // error box (or OnException, where one is installed) as TErrorBoxQueue
    // rules: one box at a time, one for each fault, and an error raised while
    // a box stands shown once that box has closed.
    void HandleException(const std::exception& error);
    std::function<void(const std::exception&)> OnException;

    // The system beep of the program's handlers; tests may listen in.
    void MessageBeep(UINT type);
    std::function<void(UINT)> OnMessageBeep;

    // Timers tick at the application window: WM_TIMER with the timer's id.
    HWND TimerWindow() const override { return Handle(); }
    UINT_PTR RegisterTimer(TTimer& timer) override;
    void UnregisterTimer(TTimer& timer) override;
    void TickFailed(UINT_PTR timerId, const std::exception& error) override;
    void TickRanThrough(UINT_PTR timerId) noexcept override;

    // The program-exit clean-up: hides the forms and destroys the main form,
    // whose destroy handler runs while all its components still exist.
    void Shutdown();
    // Whether Run() has arranged that clean-up.
    bool ShutdownPending() const { return FShutdownPending; }

private:
    friend struct TWindowThunk<TApplication>;
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam);
    bool ProcessMessage(MSG& message);
    bool IsShortCutMessage(const MSG& message);
    void AdoptForm(std::unique_ptr<TComponent> form, TForm* asForm);
    // Hands the failure to the queue, which shows its box through ShowError.
    void ReportError(TErrorSource source, const std::exception& error);
    // One error box (or OnException), standing until it is closed: whether it was shown.
    bool ShowError(const std::string& message);

    TIconHandle FSmallIcon;   // outlives the window whose class shows it
    TWindowHandle FHandle;
    HICON FIcon = nullptr;    // a shared resource icon: never destroyed
    TForm* FMainForm = nullptr;
    struct TTimerEntry {
        UINT_PTR Id;
        TTimer* Timer;
    };
    std::vector<TTimerEntry> FTimers;
    UINT_PTR FLastTimerId = 0;
    bool FTerminated = false;
    bool FShutdownPending = false;
    TErrorBoxQueue FErrorBoxes;
};

// The one application object of the program.
extern TApplication Application;

// Runs the program-exit clean-up when the entry point returns.
class TProgramExit {
public:
    TProgramExit() = default;
    TProgramExit(const TProgramExit&) = delete;
    TProgramExit& operator=(const TProgramExit&) = delete;
    ~TProgramExit()
    {
        if (Application.ShutdownPending())
            Application.Shutdown();
    }
};

template <class TF, class... Args>
void TApplication::CreateForm(TF*& reference, Args&&... args)
{
    Initialize();   // the form's owner window
    void* storage = ::operator new(sizeof(TF));
    reference = static_cast<TF*>(storage);
    TF* form = nullptr;
    try {
        form = ::new (storage) TF(this, std::forward<Args>(args)...);
    } catch (...) {
        ::operator delete(storage);
        reference = nullptr;
        throw;
    }
    std::unique_ptr<TComponent> owned(form);
    try {
        form->AfterConstruction();
    } catch (...) {
        reference = nullptr;
        throw;
    }
    AdoptForm(std::move(owned), form);
}
