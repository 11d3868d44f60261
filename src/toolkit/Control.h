// A child control of a form: a system control (EDIT, STATIC) subclassed so
// that its keys, focus and context menu reach the class library.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "Component.h"
#include "Font.h"
#include "base/Handles.h"

class TForm;
class TPopupMenu;

class TWinControl : public TComponent {
public:
    // The owner is the form the control lies on.
    explicit TWinControl(TComponent* owner);
    ~TWinControl() override;

    HWND Handle() const { return FHandle.Get(); }
    TForm& Form() const { return *FForm; }

    int Left() const { return FLeft; }
    int Top() const { return FTop; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    void SetBounds(int left, int top, int width, int height);
    void SetLeft(int left) { SetBounds(left, FTop, FWidth, FHeight); }
    void SetTop(int top) { SetBounds(FLeft, top, FWidth, FHeight); }
    void SetWidth(int width) { SetBounds(FLeft, FTop, width, FHeight); }
    void SetHeight(int height) { SetBounds(FLeft, FTop, FWidth, height); }

    bool Visible() const { return FVisible; }
    void SetVisible(bool visible);

    std::string Text() const;
    void SetText(std::string_view text);

    TFont Font;
    // Hands the font to the window; call after changing Font. The window has
    // the new font before the old one is freed.
    void FontChanged();

    TPopupMenu* PopupMenu = nullptr;
    bool TabStop = false;
    int TabOrder = 0;

    TNotifyEvent OnEnter;

    bool Focused() const { return GetFocus() == Handle(); }
    void SetFocus();

    virtual void ScaleBy(int multiplier, int divider);

    // Messages the form passes on from its children.
    virtual void ParentCommand(WORD /*notification*/) {}
    virtual HBRUSH ParentColor(HDC /*deviceContext*/) { return nullptr; }

protected:
    void CreateHandle(const wchar_t* className, DWORD style, DWORD exStyle);
    // Destroys the window now: a control whose window uses GDI objects of
    // its own destroys it before them.
    void DestroyHandle();
    // Makes the font that the window is to show: Font itself, unless a
    // control chooses another for what it shows (a label fitting its text).
    // A font of the control's own that this replaces goes to `retired`,
    // which the caller frees once the window shows the new one.
    virtual HFONT MakeFontToShow(TCountedFont& /*retired*/) { return Font.Handle(); }
    // Hands the window the font that MakeFontToShow makes, then frees what
    // that replaced.
    void UpdateFont();
    // After the window's text or size has really changed.
    virtual void TextChanged() {}
    virtual void Resized() {}
    // The control's own message handling; the rest goes to the system class.
    virtual LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT DefaultHandler(UINT message, WPARAM wParam, LPARAM lParam);

private:
    static LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void ShowPopupMenu(LPARAM position);

    TForm* FForm;
    TWindowHandle FHandle;
    WNDPROC FSystemProc = nullptr;   // the system class's procedure that ours wraps
    int FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;
    bool FVisible = true;
};
