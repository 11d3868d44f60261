// A window's device context (or the screen's, for no window) owned for a
// scope: ReleaseDC needs the window as well as the context, which the
// owning-handle template's one-argument release cannot carry.
#pragma once

#include <windows.h>

class TWindowDC {
public:
    // The client area's context, from GetDC.
    explicit TWindowDC(HWND window) : TWindowDC(window, GetDC(window)) {}
    // A context already got for the window (GetDCEx, GetWindowDC).
    TWindowDC(HWND window, HDC context) : FWindow(window), FContext(context) {}
    ~TWindowDC()
    {
        if (FContext)
            ReleaseDC(FWindow, FContext);
    }
    TWindowDC(const TWindowDC&) = delete;
    TWindowDC& operator=(const TWindowDC&) = delete;

    HDC Get() const { return FContext; }
    explicit operator bool() const { return FContext != nullptr; }

private:
    HWND FWindow;
    HDC FContext;
};

// An object selected into a context for a scope, the previous one put back.
class TSelectedObject {
public:
    TSelectedObject(HDC context, HGDIOBJ object) : FContext(context), FPrevious(SelectObject(context, object)) {}
    ~TSelectedObject()
    {
        if (FPrevious)
            SelectObject(FContext, FPrevious);
    }
    TSelectedObject(const TSelectedObject&) = delete;
    TSelectedObject& operator=(const TSelectedObject&) = delete;

private:
    HDC FContext;
    HGDIOBJ FPrevious;
};
