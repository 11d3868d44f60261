// The figures of one start of one program, and the runs that collect them.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "RepaintProbe.h"

struct TRunFigures
{
    double StartupMs = 0;
    std::optional<double> HostStartupCpuMs; // CPU used by the time the window showed
    double WorkingSetKiB = 0;
    double PrivateKiB = 0;
    std::optional<double> IdleCpuMs;        // GetProcessTimes over the idle span
    std::optional<double> HostIdleCpuMs;    // the host scheduler's, finer
    std::optional<double> WakeUpsPerSecond; // only where the host is visible
    std::optional<TRepaintFinding> LabelRepaint;
    std::optional<TRepaintFinding> CaptionRepaint;
    std::string CaretIn;                    // the class of the caret's window, or empty
};

struct TRunPlan
{
    std::chrono::milliseconds Settle{2000};
    std::chrono::milliseconds Idle{10000};
    std::chrono::milliseconds RepaintWait{2500};
    bool ProbeRepaints = false;
};

// Starts the exe once, measures, and closes it again.
TRunFigures MeasureOneRun(const std::filesystem::path& exe, const TRunPlan& plan);

// Starts the exe, times it until its window shows, and closes it at once:
// the cheap run that start-up figures are taken from, many times over.
TRunFigures MeasureStartup(const std::filesystem::path& exe);
