// The yardstick for the program's footprint: a window of the same size and
// style that runs a message loop and does nothing else. Built with the
// program's own flags, so what the program costs beyond it is its own.
#include <windows.h>

#include "FormWindow.h"

namespace {

LRESULT CALLBACK BareWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand)
{
    if (!RegisterWindowClass(BareWindowClass, BareWindowProc, 0, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1), nullptr,
                             nullptr, instance))
        return 1;
    const HWND window = CreateFormWindow(BareWindowClass, L"Bare Window", nullptr, instance);
    if (!window)
        return 1;
    ShowWindow(window, showCommand);
    return RunMessageLoop();
}
