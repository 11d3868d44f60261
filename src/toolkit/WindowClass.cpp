/*
 * Registers a window class for this module unless the name is already taken there.
 */
#include "WindowClass.h"

void RegisterWindowClass(const wchar_t* name, WNDPROC procedure, UINT style, HBRUSH background, TClassIcons icons)
{
    WNDCLASSEXW windowClass{};
    // An existing class keeps its first procedure, style, background and icons; the arguments of
    // later calls have no effect.
    if (GetClassInfoExW(GetModuleHandleW(nullptr), name, &windowClass))
        return;
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = style;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = background;
    windowClass.hIcon = icons.Large;
    windowClass.hIconSm = icons.Small;
    windowClass.lpszClassName = name;
    RegisterClassExW(&windowClass);
}
