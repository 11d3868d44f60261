// The benchmark's tables. The footprint table sets the program beside its
// two yardsticks, the bare window and the raw window (the same windows
// without the class library), each figure a median with its 95% interval,
// and judges each target by the interval; the soak table sets the counts
// from before a long run beside those after it. BenchMain.cpp decides what
// runs and when; this file only words and lays out what came of it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Measurements.h"
#include "Soak.h"
#include "Statistics.h"

struct TFootprint
{
    TSeries Program, Bare, Raw;
    int IdleSeconds = 0;
    std::optional<double> I686ProgramKiB;
};

struct TReport
{
    std::string Table;   // Markdown, to read in a terminal and to paste into the log
    TVerdict Overall = TVerdict::Held;   // the worst verdict of the targets, the unmeasured too
    int Unmeasurable = 0;                // targets that this system gives no figure for
};

TReport FootprintReport(const TFootprint& footprint);
TReport SoakReport(const std::vector<TSoakStage>& stages);
