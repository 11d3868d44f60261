#include "Control.h"

#include <commctrl.h>
#include <windowsx.h>

#include "Application.h"
#include "Keyboard.h"
#include "date/Exceptions.h"
#include "Form.h"
#include "Menu.h"
#include "WindowText.h"

namespace {
constexpr UINT_PTR ControlSubclassId = 1;
}

TWinControl::TWinControl(TComponent* owner)
    : TComponent(owner), FForm(dynamic_cast<TForm*>(owner))
{
    if (!FForm)
        throw Exception("A control must be created on a form");
}

TWinControl::~TWinControl()
{
    if (FHandle)
        RemoveWindowSubclass(FHandle.Get(), SubclassProc, ControlSubclassId);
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
    SetWindowSubclass(window, SubclassProc, ControlSubclassId, reinterpret_cast<DWORD_PTR>(this));
    // Later controls lie above earlier ones, as they were designed.
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    FontChanged();
}

void TWinControl::SetBounds(int left, int top, int width, int height)
{
    FLeft = left;
    FTop = top;
    FWidth = width;
    FHeight = height;
    if (FHandle)
        SetWindowPos(FHandle.Get(), nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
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
    if (FHandle)
        SetWindowTextUtf8(FHandle.Get(), text);
}

void TWinControl::FontChanged()
{
    Font.Changed();
    if (FHandle)
        SendMessageW(FHandle.Get(), WM_SETFONT, reinterpret_cast<WPARAM>(Font.Handle()), TRUE);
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
    Font.ScaleBy(multiplier, divider);
    FontChanged();
}

LRESULT TWinControl::DefaultHandler(UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefSubclassProc(FHandle.Get(), message, wParam, lParam);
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

LRESULT CALLBACK TWinControl::SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                           UINT_PTR /*id*/, DWORD_PTR self)
{
    auto* control = reinterpret_cast<TWinControl*>(self);
    if (message == WM_NCDESTROY) {
        // The form's window took this one with it.
        RemoveWindowSubclass(window, SubclassProc, ControlSubclassId);
        control->FHandle.Detach();
        return DefSubclassProc(window, message, wParam, lParam);
    }
    try {
        return control->WndProc(message, wParam, lParam);
    } catch (const std::exception& error) {
        Application.HandleException(error);
        return 0;
    }
}
