// What both yardsticks share with the program's form, in plain Win32: its
// place, client size and style, and the message loop; and the classes of
// their windows, by which the benchmark driver finds each started.
#pragma once

#include <windows.h>

inline constexpr wchar_t BareWindowClass[] = L"BareWindow";
inline constexpr wchar_t RawFormClass[] = L"RawForm";

inline constexpr int FormLeft = 346;
inline constexpr int FormTop = 228;
inline constexpr int ClientWidth = 132;
inline constexpr int ClientHeight = 30;
// A tool window with a caption, fixed size.
inline constexpr DWORD FormStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
inline constexpr DWORD FormExStyle = WS_EX_TOOLWINDOW;

inline bool RegisterWindowClass(const wchar_t* name, WNDPROC procedure, UINT style, HBRUSH background, HICON icon,
                                HICON smallIcon, HINSTANCE instance)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = style;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = background;
    windowClass.hIcon = icon;
    windowClass.hIconSm = smallIcon;
    windowClass.lpszClassName = name;
    return RegisterClassExW(&windowClass) != 0;
}

// The window sized so that its client area is the form's.
inline HWND CreateFormWindow(const wchar_t* className, const wchar_t* caption, HWND owner, HINSTANCE instance)
{
    RECT outer{0, 0, ClientWidth, ClientHeight};
    AdjustWindowRectEx(&outer, FormStyle, FALSE, FormExStyle);
    return CreateWindowExW(FormExStyle, className, caption, FormStyle, FormLeft, FormTop, outer.right - outer.left,
                           outer.bottom - outer.top, owner, nullptr, instance, nullptr);
}

inline int RunMessageLoop()
{
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
