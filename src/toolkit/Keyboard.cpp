/*
 * Reads which modifier keys are down and puts shortcuts into words for menus. ShortCutToText
 * splits a shortcut in two: KeyName names the low byte, and the modifier bits above it become
 * prefixes in the fixed order Shift, Ctrl, Alt.
 */
#include "Keyboard.h"

#include <windows.h>

namespace {

std::string KeyName(std::uint16_t key)
{
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z'))
        return std::string(1, static_cast<char>(key));
    // VK_F1 is 0x70, so key 0x73 gives 0x73 - 0x70 + 1 = 4, hence "F4".
    if (key >= VK_F1 && key <= VK_F24)
        return "F" + std::to_string(key - VK_F1 + 1);
    switch (key) {
    case VK_BACK: return "BkSp";
    case VK_TAB: return "Tab";
    case VK_RETURN: return "Enter";
    case VK_ESCAPE: return "Esc";
    case VK_SPACE: return "Space";
    case VK_PRIOR: return "PgUp";
    case VK_NEXT: return "PgDn";
    case VK_END: return "End";
    case VK_HOME: return "Home";
    case VK_LEFT: return "Left";
    case VK_UP: return "Up";
    case VK_RIGHT: return "Right";
    case VK_DOWN: return "Down";
    case VK_INSERT: return "Ins";
    case VK_DELETE: return "Del";
    default: return {};
    }
}

} // namespace

TShiftState CurrentShiftState()
{
    TShiftState shift = 0;
    // A key held down sets the top bit of the SHORT, which makes it negative.
    if (GetKeyState(VK_SHIFT) < 0)
        shift |= ssShift;
    if (GetKeyState(VK_CONTROL) < 0)
        shift |= ssCtrl;
    if (GetKeyState(VK_MENU) < 0)
        shift |= ssAlt;
    return shift;
}

std::string ShortCutToText(std::uint16_t shortCut)
{
    const std::string name = KeyName(shortCut & 0xFF);
    // Without a key name the modifiers are dropped too: 0x4000 alone gives an empty text, not
    // "Ctrl+".
    if (name.empty())
        return {};
    std::string text;
    if (shortCut & scShift)
        text += "Shift+";
    if (shortCut & scCtrl)
        text += "Ctrl+";
    if (shortCut & scAlt)
        text += "Alt+";
    return text + name;
}
