// Pixel density of windows and the screen. Uses the per-monitor functions
// where Windows has them (10 and later) and the screen's density elsewhere.
#pragma once

#include <windows.h>

// The density that designs are drawn for: nothing is scaled at this one.
constexpr int DesignPixelsPerInch = 96;

UINT WindowDpi(HWND window);
// Outer rectangle for a client rectangle at a given density.
void AdjustWindowRectForDpi(RECT& rect, DWORD style, DWORD exStyle, UINT dpi);
