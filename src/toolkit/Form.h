// A top-level window built from a form definition. The derived class lays
// out its components in ReadDefinition(); the application object then runs
// AfterConstruction() (scaling, OnCreate) and, at the end, BeforeDestruction()
// (OnDestroy) while every component still exists.
#pragma once

#include <windows.h>

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "Component.h"
#include "WindowThunk.h"
#include "base/Handles.h"

class TApplication;
class TWinControl;

class TForm : public TComponent {
public:
    enum TBorderStyle { bsSingle, bsToolWindow };

    // The owner is the application object.
    TForm(TComponent* owner, const wchar_t* className, TBorderStyle borderStyle);
    ~TForm() override;

    HWND Handle() const { return FHandle.Get(); }
    static TForm* FromHandle(HWND window);

    std::string Caption() const;
    void SetCaption(std::string_view caption);

    // Outer position in screen coordinates; client size in pixels.
    void SetPosition(int left, int top);
    void SetClientSize(int width, int height);
    int ClientWidth() const { return FClientWidth; }
    int ClientHeight() const { return FClientHeight; }

    bool KeyPreview = false;
    // The density the definition was drawn for.
    int PixelsPerInch = 96;

    TNotifyEvent OnCreate;
    TNotifyEvent OnDestroy;
    TKeyEvent OnKeyDown;

    void Show(int showCommand = SW_SHOWNORMAL);
    void Hide();
    // Asks the form to close: the main form ends the program.
    void Close();
    bool Visible() const { return IsWindowVisible(Handle()) != FALSE; }

    TWinControl* ActiveControl() const { return FActiveControl; }

    virtual void AfterConstruction();
    virtual void BeforeDestruction();

    // The library's side of keys: the preview of a key for the form, and a
    // shortcut of the popup menu of the focused control or its parents.
    void PreviewKeyDown(std::uint16_t& key, TShiftState shift);
    bool IsShortCut(HWND target, std::uint16_t key, TShiftState shift);
    void ControlFocused(TWinControl& control);
    UINT AllocateCommand() { return ++FLastCommand; }
    // An error that left one of the form's handlers, for the application's error display.
    void HandleException(const std::exception& error);

protected:
    virtual void ReadDefinition() = 0;
    // The form's message handling; a derived form maps messages of its own
    // and passes the rest here.
    virtual LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam);

private:
    friend struct TWindowThunk<TForm>;
    void ScaleContents(int multiplier, int divider);
    TWinControl* ControlOf(HWND window) const;
    TWinControl* FirstTabStop() const;
    void ApplySize();
    void FocusActiveControl();

    TApplication& FApplication;
    TWindowHandle FHandle;
    DWORD FStyle;
    DWORD FExStyle;
    int FLeft = 0, FTop = 0, FClientWidth = 0, FClientHeight = 0;
    TWinControl* FActiveControl = nullptr;
    UINT FLastCommand = 0x100;
    UINT FDpi = 96;
    bool FReadingDefinition = false;
};
