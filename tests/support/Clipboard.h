// The clipboard as a user fills it before pasting, and what it holds after.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

// Puts the text on the clipboard as Unicode text, owned by `owner`.
void PutOnClipboard(HWND owner, std::string_view text);
// The clipboard's Unicode text; empty when it holds none.
std::string ClipboardText(HWND owner);
