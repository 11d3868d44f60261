/*
 * Runs a top-level window from creation to its end. The constructor makes it hidden and without a
 * size; AfterConstruction() has the definition read, scales it to the window's density, places the
 * window and only then raises OnCreate. Position and client size live in the fields, and
 * ApplySize() derives the outer rectangle from them. WndProc() passes focus, commands, colours and
 * density changes on to the components, which it finds by their window handle, and FActiveControl
 * remembers where the focus goes when the window gets it back.
 */
#include "Form.h"

#include "Application.h"
#include "base/Exceptions.h"
#include "Control.h"
#include "Dpi.h"
#include "Keyboard.h"
#include "Menu.h"
#include "WindowClass.h"
#include "WindowText.h"

namespace {

// Both border styles: a caption with a close box, not resizable, no
// minimise or maximise box.
constexpr DWORD FormStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;

DWORD ExStyleFor(TForm::TBorderStyle borderStyle)
{
    return borderStyle == TForm::bsToolWindow ? WS_EX_TOOLWINDOW : WS_EX_DLGMODALFRAME;
}

// A null owner fails the cast just as one of another type does, so both throw before a window
// exists.
TApplication& ApplicationOf(TComponent* owner)
{
    auto* application = dynamic_cast<TApplication*>(owner);
    if (!application)
        throw Exception("A form must be owned by the application");
    return *application;
}

} // namespace

TForm::TForm(TComponent* owner, const wchar_t* className, TBorderStyle borderStyle)
    : TComponent(owner), FApplication(ApplicationOf(owner)), FStyle(FormStyle), FExStyle(ExStyleFor(borderStyle))
{
    RegisterWindowClass(className, TWindowThunk<TForm>::WindowProc, CS_DBLCLKS,
                        reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1), {FApplication.Icon(), FApplication.SmallIcon()});
    // Owned by the application window: no taskbar entry of its own.
    HWND window = CreateWindowExW(FExStyle, className, L"", FStyle, 0, 0, 0, 0, FApplication.Handle(), nullptr,
                                  GetModuleHandleW(nullptr), this);
    if (!window)
        throw Exception("Cannot create the form's window");
    FDpi = WindowDpi(window);
}

TForm::~TForm()
{
    // Controls go first, while the window they live in still exists.
    DestroyComponents();
    // FHandle destroys the window only after this body, and DestroyWindow sends messages on the
    // way; by then the window's user data is zero.
    if (FHandle)
        SetWindowLongPtrW(FHandle.Get(), GWLP_USERDATA, 0);
}

TForm* TForm::FromHandle(HWND window)
{
    return TWindowThunk<TForm>::FromHandle(window);
}

void TForm::HandleException(const std::exception& error)
{
    FApplication.HandleException(error);
}

std::string TForm::Caption() const
{
    return GetWindowTextUtf8(Handle());
}

void TForm::SetCaption(std::string_view caption)
{
    SetWindowTextUtf8(Handle(), caption);
}

void TForm::SetPosition(int left, int top)
{
    FLeft = left;
    FTop = top;
    ApplySize();
}

void TForm::SetClientSize(int width, int height)
{
    FClientWidth = width;
    FClientHeight = height;
    ApplySize();
}

void TForm::ApplySize()
{
    if (FReadingDefinition)
        return;
    // The frame grows the rectangle outward, so left and top turn negative and have to be
    // subtracted. With a frame of 8 and 31 at the top, 300 by 200 becomes -8, -31, 308, 208: an
    // outer size of 316 by 239.
    RECT outer{0, 0, FClientWidth, FClientHeight};
    AdjustWindowRectForDpi(outer, FStyle, FExStyle, FDpi);
    SetWindowPos(Handle(), nullptr, FLeft, FTop, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm::Show(int showCommand)
{
    ShowWindow(Handle(), showCommand);
    // These three commands show the window without activating it, so the foreground must stay
    // where it is.
    if (showCommand != SW_SHOWMINNOACTIVE && showCommand != SW_SHOWNA && showCommand != SW_SHOWNOACTIVATE)
        SetForegroundWindow(Handle());
}

void TForm::Hide()
{
    ShowWindow(Handle(), SW_HIDE);
}

void TForm::Close()
{
    if (FApplication.MainForm() == this)
        FApplication.Terminate();   // the window stays until the message loop has ended
    else
        Hide();
}

void TForm::AfterConstruction()
{
    // The window takes its place and size once, when the whole definition
    // is read: each move of a top-level window is a trip to the display.
    FReadingDefinition = true;
    ReadDefinition();
    // Cleared before the ApplySize() below, which would otherwise return without placing the
    // window.
    FReadingDefinition = false;
    // Designs are drawn at 96 pixels per inch; other densities scale them.
    if (FDpi != static_cast<UINT>(PixelsPerInch))
        ScaleContents(static_cast<int>(FDpi), PixelsPerInch);
    ApplySize();
    if (OnCreate)
        CatchAll(*this, [&] { OnCreate(this); });
}

void TForm::BeforeDestruction()
{
    Hide();
    if (OnDestroy)
        CatchAll(*this, [&] { OnDestroy(this); });
}

// Scales the current sizes, not the drawn ones, so the divider must be the density they are at
// now. MulDiv rounds to the nearest: 101 at 144 over 96 is 151.5 and becomes 152, and 96 over 144
// brings back 101. Resizing the window is left to the caller.
void TForm::ScaleContents(int multiplier, int divider)
{
    FClientWidth = MulDiv(FClientWidth, multiplier, divider);
    FClientHeight = MulDiv(FClientHeight, multiplier, divider);
    for (const auto& component : Components())
        if (auto* control = dynamic_cast<TWinControl*>(component.get()))
            control->ScaleBy(multiplier, divider);
}

void TForm::PreviewKeyDown(std::uint16_t& key, TShiftState shift)
{
    if (KeyPreview && OnKeyDown)
        OnKeyDown(this, key, shift);
}

bool TForm::IsShortCut(HWND target, std::uint16_t key, TShiftState shift)
{
    const std::uint16_t shortCut = ShortCut(key, shift);
    // Climbs from the focused window towards the form, so the innermost menu that accepts the
    // shortcut wins. Windows that belong to no component are passed over, and a target outside the
    // form ends the climb at null.
    for (HWND window = target; window && window != Handle(); window = GetParent(window)) {
        TWinControl* control = ControlOf(window);
        if (control && control->PopupMenu && control->PopupMenu->IsShortCut(shortCut))
            return true;
    }
    return false;
}

void TForm::ControlFocused(TWinControl& control)
{
    if (FActiveControl == &control)
        return;
    // Stored before the handler runs, so a focus that returns to the same control, even from
    // within OnEnter, does not raise it again.
    FActiveControl = &control;
    if (control.OnEnter)
        control.OnEnter(&control);
}

TWinControl* TForm::ControlOf(HWND window) const
{
    for (const auto& component : Components())
        if (auto* control = dynamic_cast<TWinControl*>(component.get()); control && control->Handle() == window)
            return control;
    return nullptr;
}

// The strict comparison keeps the earlier component on a tie: tab orders 2, 0, 0 give the second
// one. Null when no control is a tab stop.
TWinControl* TForm::FirstTabStop() const
{
    TWinControl* first = nullptr;
    for (const auto& component : Components())
        if (auto* control = dynamic_cast<TWinControl*>(component.get()); control && control->TabStop)
            if (!first || control->TabOrder < first->TabOrder)
                first = control;
    return first;
}

void TForm::FocusActiveControl()
{
    TWinControl* control = FActiveControl ? FActiveControl : FirstTabStop();
    if (control)
        control->SetFocus();
}

LRESULT TForm::WndProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SETFOCUS:
        FocusActiveControl();
        return 0;
    // Answered here because DefWindowProcW would destroy the window, while Close() hides it or
    // ends the program.
    case WM_CLOSE:
        Close();
        return 0;
    case WM_COMMAND:
        // A non-zero lParam is the window of the control that sends the notification, with its
        // code in the high word; a menu command has zero in both.
        if (lParam) {
            if (TWinControl* control = ControlOf(reinterpret_cast<HWND>(lParam)))
                control->ParentCommand(HIWORD(wParam));
            return 0;
        }
        if (HIWORD(wParam) == 0) {
            const UINT command = LOWORD(wParam);
            for (const auto& component : Components())
                if (auto* menu = dynamic_cast<TPopupMenu*>(component.get()))
                    if (TMenuItem* item = menu->Items().FindCommand(command)) {
                        item->Click();
                        return 0;
                    }
        }
        return 0;
    case WM_CTLCOLORSTATIC:
        if (TWinControl* control = ControlOf(reinterpret_cast<HWND>(lParam)))
            if (HBRUSH brush = control->ParentColor(reinterpret_cast<HDC>(wParam)))
                return reinterpret_cast<LRESULT>(brush);
        break;
    case WM_DPICHANGED: {
        // Controls and fonts follow the new density; the window takes the
        // rectangle Windows suggests, which already has the new frame.
        const UINT previous = FDpi;
        FDpi = HIWORD(wParam);
        ScaleContents(static_cast<int>(FDpi), static_cast<int>(previous));
        const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
        // Kept so that a later ApplySize() does not move the window back to its old place.
        FLeft = suggested->left;
        FTop = suggested->top;
        SetWindowPos(Handle(), nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    default:
        break;
    }
    return DefWindowProcW(Handle(), message, wParam, lParam);
}
