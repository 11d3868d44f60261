// The long run: drives the real program through many countdown ticks,
// conversions and error boxes, and counts what it holds of the system's
// objects before and after. Run by hand only; it takes minutes.
#pragma once

#include <windows.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct TSoakPlan
{
    int Ticks = 100000;
    int Conversions = 10000;
    int ErrorBoxes = 1000;
};

// What the process holds at one moment; nothing where the system does not
// answer (Wine 8 counts neither GDI nor USER objects, nor the handles of
// one process; it does list the handles of all).
struct TSoakCounts
{
    std::optional<double> GdiObjects;      // GetGuiResources
    std::optional<double> UserObjects;     // GetGuiResources
    std::optional<double> KernelHandles;   // GetProcessHandleCount
    std::optional<double> ListedHandles;   // the process's entries in the system's handle list
    std::optional<double> Windows;         // its top-level windows and their children
    std::optional<double> PrivateKiB;
};

struct TSoakStage
{
    std::string Name;       // "before", "after 100000 ticks", ...
    TSoakCounts Counts;
    double Seconds = 0;     // how long the stage's actions took
};

struct TSoakResult
{
    std::vector<TSoakStage> Stages;   // before, then after each kind of action
    int TimerId = 0;                  // the countdown timer's id at the application window
    int ConversionsRepeated = 0;      // results that a countdown tick overwrote before they were read
    std::optional<DWORD> ExitCode;    // once the program was closed
};

TSoakResult RunSoak(const std::filesystem::path& exe, const TSoakPlan& plan);
