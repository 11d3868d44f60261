// Modifier state and menu shortcuts. A shortcut holds the virtual-key code
// in its low byte and the modifiers above it: 0x2000 Shift, 0x4000 Ctrl,
// 0x8000 Alt (Ctrl+Y is 0x4059).
#pragma once

#include <cstdint>
#include <string>

#include "Object.h"

constexpr std::uint16_t scShift = 0x2000;
constexpr std::uint16_t scCtrl = 0x4000;
constexpr std::uint16_t scAlt = 0x8000;

// The modifiers held as the current message was sent.
TShiftState CurrentShiftState();

constexpr std::uint16_t ShortCut(std::uint16_t key, TShiftState shift)
{
    std::uint16_t result = key & 0xFF;
    if (shift & ssShift)
        result |= scShift;
    if (shift & ssCtrl)
        result |= scCtrl;
    if (shift & ssAlt)
        result |= scAlt;
    return result;
}

// "Ctrl+Y", "Ctrl+F4", "Shift+Alt+Del"; empty for no shortcut.
std::string ShortCutToText(std::uint16_t shortCut);
