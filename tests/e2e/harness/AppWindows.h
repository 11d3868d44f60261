// Finding and reading the program's windows from another process: class
// names, owners, texts and places are all readable across processes.
#pragma once

#include <windows.h>

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vt::e2e {

// Generous: a Wine process under load can take seconds to react.
inline constexpr std::chrono::milliseconds kPatience = std::chrono::seconds(15);
// Coarse enough to leave the program the CPU; a benchmark that times a wait
// asks for a finer step.
inline constexpr std::chrono::milliseconds kPollStep = std::chrono::milliseconds(25);

// Polls the condition until it holds or the time is up; true if it held.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout = kPatience,
               std::chrono::milliseconds step = kPollStep);

// Top-level windows of a process with the given class, visible or not.
std::vector<HWND> TopLevelWindows(DWORD processId, std::wstring_view className);
// The first visible top-level window of that class, or nullptr after the wait.
HWND WaitForWindow(DWORD processId, std::wstring_view className, std::chrono::milliseconds timeout = kPatience,
                   std::chrono::milliseconds step = kPollStep);
// The first top-level window of that class, shown or hidden, or nullptr.
HWND FindHiddenWindow(DWORD processId, std::wstring_view className);

// Direct children of a window with the given class.
std::vector<HWND> Children(HWND parent, std::wstring_view className);
// Whether `upper` lies above its sibling `lower` in the z-order.
bool LiesAbove(HWND upper, HWND lower);

std::string WindowText(HWND window);
std::wstring ClassName(HWND window);
// A message box's text: that of its first non-empty Static child.
std::string MessageText(HWND box);

// The centre of a window on the screen.
POINT ScreenCentre(HWND window);

}  // namespace vt::e2e
