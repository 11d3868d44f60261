// Window texts in UTF-8. Setting the text a window already has does nothing,
// so a timer that writes the same text every second causes no repaint.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

std::string GetWindowTextUtf8(HWND window);
// Whether the text changed.
bool SetWindowTextUtf8(HWND window, std::string_view text);
