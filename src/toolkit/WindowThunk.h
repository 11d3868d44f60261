// The window procedure of the library's own window classes (the
// application window and every form). The object travels as lpCreateParams
// of CreateWindowExW: on WM_NCCREATE it is kept in GWLP_USERDATA and given
// its handle, so that no message of the window, not even the first ones of
// its creation, finds it missing; on WM_NCDESTROY both are cleared again.
// T has a TWindowHandle FHandle, a WndProc(message, wParam, lParam) for
// everything between, and a HandleException for what leaves it; T makes
// TWindowThunk<T> its friend. One procedure per T, so that a window's
// procedure also tells which class its object is.
#pragma once

#include <windows.h>

#include "ErrorBoundary.h"

template <class T>
struct TWindowThunk {
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_NCCREATE) {
            auto* created = static_cast<T*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
            created->FHandle.Reset(window);
            SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
        }
        auto* object = reinterpret_cast<T*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (!object)
            return DefWindowProcW(window, message, wParam, lParam);
        if (message == WM_NCDESTROY) {
            SetWindowLongPtrW(window, GWLP_USERDATA, 0);
            object->FHandle.Detach();
            return DefWindowProcW(window, message, wParam, lParam);
        }
        return CatchAll(*object, LRESULT{0}, [&] { return object->WndProc(message, wParam, lParam); });
    }

    // The object of one of our windows of class T; nothing for any other window.
    static T* FromHandle(HWND window)
    {
        if (!window || GetWindowLongPtrW(window, GWLP_WNDPROC) != reinterpret_cast<LONG_PTR>(&WindowProc))
            return nullptr;
        return reinterpret_cast<T*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    }
};
