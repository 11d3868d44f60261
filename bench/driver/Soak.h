// The long run: drives the real program through many countdown ticks,
// conversions and error boxes, and counts what it holds of the system's
// objects before and after. Run by hand only; it takes minutes.
#pragma once

#include <windows.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ProcessCounts.h"

struct TSoakPlan
{
    int Ticks = 100000;
    int Conversions = 10000;
    int ErrorBoxes = 1000;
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
