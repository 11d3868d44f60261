/*
 * Turns key presses and clicks into posted window messages and runs the application's loop until
 * they are handled, so a caller can check the result on return. Typed text goes through PressKey
 * one character at a time, and the modifiers are held around both the key-down and the key-up.
 */
#include "RealInput.h"

#include <cstring>

#include "toolkit/Application.h"

THeldModifiers::THeldModifiers(TShiftState shift)
{
    GetKeyboardState(FPrevious);
    BYTE state[256];
    std::memcpy(state, FPrevious, sizeof state);
    auto hold = [&state](int key, bool down) {
        state[key] = down ? 0x80 : 0;
    };
    // The general and the left-hand key are set alike, and a modifier missing from `shift` is
    // released.
    hold(VK_SHIFT, shift & ssShift);
    hold(VK_LSHIFT, shift & ssShift);
    hold(VK_CONTROL, shift & ssCtrl);
    hold(VK_LCONTROL, shift & ssCtrl);
    hold(VK_MENU, shift & ssAlt);
    hold(VK_LMENU, shift & ssAlt);
    SetKeyboardState(state);
}

THeldModifiers::~THeldModifiers()
{
    SetKeyboardState(FPrevious);
}

void Pump()
{
    Application.ProcessMessages();
}

void PressKey(std::uint16_t key, TShiftState shift)
{
    THeldModifiers held(shift);
    HWND target = GetFocus();
    const UINT scan = MapVirtualKeyW(key, MAPVK_VK_TO_VSC);
    const bool system = (shift & ssAlt) != 0;
    // Bit 0 is a repeat count of 1, the scan code starts at bit 16, and bit 29 says Alt is down.
    const LPARAM down = 1 | static_cast<LPARAM>(scan << 16) | (system ? (1L << 29) : 0);
    const LPARAM up = down | (1L << 30) | (1L << 31);
    PostMessageW(target, system ? WM_SYSKEYDOWN : WM_KEYDOWN, key, down);
    Pump();
    PostMessageW(target, system ? WM_SYSKEYUP : WM_KEYUP, key, up);
    Pump();
}

void TypeKeys(std::string_view text)
{
    for (char c : text) {
        const SHORT mapped = VkKeyScanW(static_cast<wchar_t>(c));
        // Bit 0 of the high byte means Shift: on a US layout "A" and "a" both give key 65, but
        // only "A" sets it.
        const TShiftState shift = (HIBYTE(mapped) & 1) ? TShiftState{ssShift} : TShiftState{0};
        PressKey(static_cast<std::uint16_t>(LOBYTE(mapped)), shift);
    }
}

void LeftClick(HWND window, int x, int y)
{
    PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    PostMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    Pump();
}

void RightClick(HWND window, int x, int y)
{
    POINT screen{x, y};
    ClientToScreen(window, &screen);
    PostMessageW(window, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(x, y));
    PostMessageW(window, WM_RBUTTONUP, 0, MAKELPARAM(x, y));
    Pump();
}
