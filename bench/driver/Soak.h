// The long run: drives the real program through many countdown ticks,
// conversions and error boxes, and counts what it holds of the system's
// objects before and after. Run by hand only; it takes minutes.
#pragma once

#include <windows.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// What a process holds of the system's objects at one moment, counted from
// outside (ProcessCounts.cpp). Nothing where the system does not answer:
// Wine 8 counts neither GDI nor USER objects, nor the handles of one
// process; it does list the handles of all.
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

struct TSoakPlan
{
    int Ticks = 100000;
    int Conversions = 10000;
    int ErrorBoxes = 1000;
};

struct TSoakStage
{
    std::string Name;   // "before", "after 100000 ticks", ...
    TSoakCounts Counts;
};

// The counts before (after a warm-up of each action) and after each kind of action.
std::vector<TSoakStage> RunSoak(const std::filesystem::path& program, const TSoakPlan& plan);
