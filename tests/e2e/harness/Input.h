// Real input, as a user gives it: SendInput goes through the same path as the
// keyboard and the mouse, to whichever window has the focus or lies under the
// pointer.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <string_view>

namespace vt::e2e {

// Brings the window to the front and waits until it is the foreground window.
bool BringToFront(HWND window);

// One key press with modifiers held (VK_CONTROL, VK_MENU, VK_SHIFT).
void PressKey(WORD virtualKey, std::initializer_list<WORD> modifiers = {});
// Types digits and letters one key press each.
void TypeText(std::string_view text);

enum class TButton { Left, Right };
void ClickAt(POINT screen, TButton button = TButton::Left);

}  // namespace vt::e2e
