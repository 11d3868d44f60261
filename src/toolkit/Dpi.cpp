/*
 * Finds a window's DPI and sizes window frames for a given DPI. The newer user32 functions are
 * looked up by name, once each, because a direct import would keep the program from starting on a
 * Windows without them.
 */
#include "Dpi.h"

#include "base/DeviceContext.h"

namespace {

using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
using AdjustWindowRectExForDpiFn = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);

template <class TFunction>
TFunction User32Function(const char* name)
{
    // user32 stays loaded for the life of the process.
    HMODULE user32 = GetModuleHandleW(L"user32.dll");
    return user32 ? reinterpret_cast<TFunction>(reinterpret_cast<void*>(GetProcAddress(user32, name))) : nullptr;
}

UINT ScreenDpi()
{
    // A null window stands for the whole screen.
    const TWindowDC screen(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen.Get(), LOGPIXELSY) : DesignPixelsPerInch;
    return dpi > 0 ? static_cast<UINT>(dpi) : DesignPixelsPerInch;
}

} // namespace

UINT WindowDpi(HWND window)
{
    static const auto getDpiForWindow = User32Function<GetDpiForWindowFn>("GetDpiForWindow");
    if (getDpiForWindow && window) {
        const UINT dpi = getDpiForWindow(window);
        if (dpi != 0)
            return dpi;
    }
    return ScreenDpi();
}

void AdjustWindowRectForDpi(RECT& rect, DWORD style, DWORD exStyle, UINT dpi)
{
    static const auto adjustForDpi = User32Function<AdjustWindowRectExForDpiFn>("AdjustWindowRectExForDpi");
    // A failed call falls through like a missing function; the older one takes no DPI, so the
    // argument then has no effect.
    if (adjustForDpi && adjustForDpi(&rect, style, FALSE, exStyle, dpi))
        return;
    AdjustWindowRectEx(&rect, style, FALSE, exStyle);
}
