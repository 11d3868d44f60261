// Input for a window of this process, delivered as the messages Windows
// itself would queue: key downs (translated into characters by the message
// loop), mouse presses, menu commands and timer ticks.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string_view>

#include "toolkit/Object.h"

// Holds the modifier keys down in this thread's keyboard state for its life.
class THeldModifiers {
public:
    explicit THeldModifiers(TShiftState shift);
    ~THeldModifiers();
    THeldModifiers(const THeldModifiers&) = delete;
    THeldModifiers& operator=(const THeldModifiers&) = delete;

private:
    BYTE FPrevious[256];
};

// Key down and up on the window with the focus, through the application's
// message loop (shortcuts, translation into characters, dispatch).
void PressKey(std::uint16_t key, TShiftState shift = 0);
// Digits and letters as key presses.
void TypeKeys(std::string_view text);
void LeftClick(HWND window, int x = 2, int y = 2);
void RightClick(HWND window, int x = 2, int y = 2);
// Handles everything queued, timers' ticks included.
void Pump();
