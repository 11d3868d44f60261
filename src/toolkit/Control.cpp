#include "Control.h"

#include <windowsx.h>

#include "ErrorBoundary.h"
#include "Keyboard.h"
#include "base/Exceptions.h"
#include "Form.h"
#include "Menu.h"
#include "WindowText.h"

namespace {
// GWLP_USERDATA of EDIT and STATIC belongs to their class: the object
// travels in a window property instead. Subclassing through the window
// procedure itself keeps comctl32 (SetWindowSubclass) out of the process.
constexpr wchar_t ControlProperty[] = L"TWinControl";
}

TWinControl::TWinControl(TComponent* owner)
    : TComponent(owner), FForm(dynamic_cast<TForm*>(owner))
{
    if (!FForm)
        throw Exception("A control must be created on a form");
}

TWinControl::~TWinControl()
{
    DestroyHandle();
}

void TWinControl::DestroyHandle()
{
    if (!FHandle)
        return;
    // The object is going: the window's last messages go to the system class alone.
    SetWindowLongPtrW(FHandle.Get(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(FSystemProc));
    RemovePropW(FHandle.Get(), ControlProperty);
    FHandle.Reset();
}

void TWinControl::CreateHandle(const wchar_t* className, DWORD style, DWORD exStyle)
{
    if (FVisible)
        style |= WS_VISIBLE;
    HWND window = CreateWindowExW(exStyle, className, L"", style | WS_CHILD | WS_CLIPSIBLINGS,
                                  FLeft, FTop, FWidth, FHeight, FForm->Handle(), nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
    if (!window)
        throw Exception("Cannot create a control window");
    FHandle.Reset(window);
    SetPropW(window, ControlProperty, this);
    FSystemProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SubclassProc)));
    // Later controls lie above earlier ones, as they were designed.
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // The control keeps the system's font until its own is set (FontChanged).
}

void TWinControl::SetBounds(int left, int top, int width, int height)
{
    FLeft = left;
    FTop = top;
    FWidth = width;
    FHeight = height;
    if (FHandle) {
        SetWindowPos(FHandle.Get(), nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
        Resized();
    }
}

void TWinControl::SetVisible(bool visible)
{
    FVisible = visible;
    if (FHandle)
        ShowWindow(FHandle.Get(), visible ? SW_SHOWNA : SW_HIDE);
}

std::string TWinControl::Text() const
{
    return FHandle ? GetWindowTextUtf8(FHandle.Get()) : std::string();
}

void TWinControl::SetText(std::string_view text)
{
    if (FHandle && SetWindowTextUtf8(FHandle.Get(), text))
        TextChanged();
}

void TWinControl::FontChanged()
{
    // Freed when this returns: by then the window shows its successor.
    const TCountedFont retired = Font.Changed();
    UpdateFont();
}

void TWinControl::UpdateFont()
{
    if (!FHandle)
        return;
    TCountedFont retired;
    const HFONT font = MakeFontToShow(retired);
    // Handing over the font already shown would repaint for nothing.
    if (reinterpret_cast<HFONT>(SendMessageW(FHandle.Get(), WM_GETFONT, 0, 0)) != font)
        SendMessageW(FHandle.Get(), WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

void TWinControl::SetFocus()
{
    if (FHandle)
        ::SetFocus(FHandle.Get());
}

void TWinControl::ScaleBy(int multiplier, int divider)
{
    SetBounds(MulDiv(FLeft, multiplier, divider), MulDiv(FTop, multiplier, divider),
              MulDiv(FWidth, multiplier, divider), MulDiv(FHeight, multiplier, divider));
    Font.Height = MulDiv(Font.Height, multiplier, divider);
    FontChanged();
}

LRESULT TWinControl::DefaultHandler(UINT message, WPARAM wParam, LPARAM lParam)
{
    return CallWindowProcW(FSystemProc, FHandle.Get(), message, wParam, lParam);
}

void TWinControl::ShowPopupMenu(LPARAM position)
{
    POINT at{GET_X_LPARAM(position), GET_Y_LPARAM(position)};
    if (position == -1) {  // from the keyboard: below the control's top-left corner
        at = POINT{0, FHeight};
        ClientToScreen(FHandle.Get(), &at);
    }
    PopupMenu->Popup(at.x, at.y);
}

LRESULT TWinControl::WndProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SETFOCUS:
        FForm->ControlFocused(*this);
        break;
    case WM_CONTEXTMENU:
        if (PopupMenu) {
            ShowPopupMenu(lParam);
            return 0;
        }
        break;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
        auto key = static_cast<std::uint16_t>(wParam);
        FForm->PreviewKeyDown(key, CurrentShiftState());
        if (key == 0)
            return 0;
        return DefaultHandler(message, key, lParam);
    }
    default:
        break;
    }
    return DefaultHandler(message, wParam, lParam);
}

LRESULT CALLBACK TWinControl::SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* control = static_cast<TWinControl*>(GetPropW(window, ControlProperty));
    if (!control)
        return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        // The form's window took this one with it.
        const WNDPROC systemProc = control->FSystemProc;
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(systemProc));
        RemovePropW(window, ControlProperty);
        control->FHandle.Detach();
        return CallWindowProcW(systemProc, window, message, wParam, lParam);
    }
    return CatchAll(control->Form(), LRESULT{0}, [&] { return control->WndProc(message, wParam, lParam); });
}
