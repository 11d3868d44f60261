// The benchmark's tables and the texts of their rows. The footprint table
// sets the program beside its two yardsticks, the bare window and the raw
// window (the same windows without the class library), with the ratio to
// each and the target it is held to; the soak table sets the counts from
// before a long run beside those after it. BenchMain.cpp decides what runs
// and when; this file only words and lays out what came of it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Measurements.h"
#include "Soak.h"

using TCells = std::vector<std::string>;

// Lays the rows out as a Markdown table, so that it reads the same in a
// terminal and pasted into the benchmark log.
std::string FormatTable(const TCells& header, const std::vector<TCells>& rows);

// The runs of the three exes; run i of each was one turn, the three one
// right after the other.
struct TRunSeries
{
    std::vector<TRunFigures> Program, Bare, Raw;
};

struct TExeSet
{
    std::filesystem::path Program, Bare, Raw;
};

class TFootprintReport
{
public:
    void AddStartupRows(const TRunSeries& starts);
    void AddIdleRows(const TRunSeries& runs, int idleSeconds);
    // Size and imported DLLs of one build of the three exes; the size is
    // held to a limit where one is given.
    void AddExeRows(const std::string& build, const TExeSet& exes, std::optional<double> sizeLimitKiB);

    bool AllHeld() const { return FAllHeld; }
    std::string Table() const;

private:
    struct TRatioLimits
    {
        std::optional<double> OverBare;
        std::optional<double> OverRaw;
    };
    template <typename Field>
    void AddSpreadRow(const std::string& figure, const TRunSeries& runs, Field field, int decimals,
                      TRatioLimits limits, const std::string& unavailable = "not measurable here");
    void AddRow(TCells cells);
    void AddHeldRow(TCells cells, std::string target, bool held);

    std::vector<TCells> FRows;
    bool FAllHeld = true;
};

// The soak's counts at each stage, the growth from the first to the last,
// and the growth allowed.
class TSoakReport
{
public:
    explicit TSoakReport(const TSoakResult& result);
    bool AllHeld() const { return FAllHeld; }
    std::string Table() const { return FTable; }

private:
    std::string FTable;
    bool FAllHeld = true;
};
