/*
 * Builds keyboard and mouse events and hands them to the system through Send, which throws if not
 * all were taken and then pauses. Key events name no target window, so BringToFront comes before
 * keys meant for a certain window.
 */
#include "Input.h"

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "AppWindows.h"

namespace vt::e2e {

namespace {

INPUT KeyInput(WORD virtualKey, bool up)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

void Send(std::vector<INPUT>& inputs)
{
    const UINT sent = SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    if (sent != inputs.size())
        throw std::runtime_error("SendInput refused input, error " + std::to_string(GetLastError()));
    // Give the program's message loop a moment to take the input before
    // the next step looks at the result or sends more.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

}  // namespace

bool BringToFront(HWND window)
{
    // Asks again at each poll, since one request may be refused or take effect later; false once
    // the time is up.
    return WaitUntil([&] {
        if (GetForegroundWindow() == window)
            return true;
        SetForegroundWindow(window);
        return false;
    });
}

void PressKey(WORD virtualKey, std::initializer_list<WORD> modifiers)
{
    std::vector<INPUT> inputs;
    for (WORD modifier : modifiers)
        inputs.push_back(KeyInput(modifier, false));
    inputs.push_back(KeyInput(virtualKey, false));
    inputs.push_back(KeyInput(virtualKey, true));
    // Released in reverse order after the key, so the modifiers are down around the whole press
    // and none stays held.
    for (auto it = std::rbegin(modifiers); it != std::rend(modifiers); ++it)
        inputs.push_back(KeyInput(*it, true));
    Send(inputs);
}

void TypeText(std::string_view text)
{
    for (char c : text) {
        // Low byte the key, high byte the shift state: 'A' gives the A key and 1.
        const SHORT scan = VkKeyScanW(static_cast<wchar_t>(c));
        if (scan == -1)
            throw std::invalid_argument(std::string("no key types '") + c + "'");
        const WORD key = LOBYTE(scan);
        if (HIBYTE(scan) & 1)
            PressKey(key, {VK_SHIFT});
        else
            PressKey(key);
    }
}

void ClickAt(POINT screen, TButton button)
{
    // Absolute coordinates run from 0 to 65535 across the primary screen.
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    INPUT move{};
    move.type = INPUT_MOUSE;
    // Dividing by width - 1 maps the last pixel to the end of the range: on 1920 pixels, 1919
    // becomes 65535.
    move.mi.dx = MulDiv(screen.x, 65535, width - 1);
    move.mi.dy = MulDiv(screen.y, 65535, height - 1);
    move.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    INPUT down = move;
    down.mi.dwFlags = button == TButton::Left ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_RIGHTDOWN;
    // Without a move flag the press lands where the first event put the pointer.
    down.mi.dx = down.mi.dy = 0;
    INPUT up = down;
    up.mi.dwFlags = button == TButton::Left ? MOUSEEVENTF_LEFTUP : MOUSEEVENTF_RIGHTUP;
    std::vector<INPUT> inputs{move, down, up};
    Send(inputs);
}

}  // namespace vt::e2e
