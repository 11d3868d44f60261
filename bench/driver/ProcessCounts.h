// What a process holds of the system's objects at one moment, counted from
// outside: the soak compares these before and after its long run.
#pragma once

#include <windows.h>

#include <optional>

// Nothing where the system does not answer: Wine 8 counts neither GDI nor
// USER objects, nor the handles of one process; it does list the handles
// of all.
struct TSoakCounts
{
    std::optional<double> GdiObjects;      // GetGuiResources
    std::optional<double> UserObjects;     // GetGuiResources
    std::optional<double> KernelHandles;   // GetProcessHandleCount, else the system's handle list
    std::optional<double> Windows;         // its top-level windows and their children
    std::optional<double> PrivateKiB;
};

// Waits a moment for the process to settle, then counts.
TSoakCounts CountsOf(DWORD processId);
