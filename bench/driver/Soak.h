// The long run: drives the real program through many countdown ticks,
// conversions and error boxes, and counts what it holds of the system's
// objects before and after. Run by hand only; it takes minutes.
#pragma once

#include <filesystem>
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
    std::string Name;   // "before", "after 100000 ticks", ...
    TSoakCounts Counts;
};

// The counts before (after a warm-up of each action) and after each kind of action.
std::vector<TSoakStage> RunSoak(const std::filesystem::path& program, const TSoakPlan& plan);
