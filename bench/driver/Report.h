// The benchmark's table: one row per figure, the program beside the bare
// window, their ratio, and the target that the figure is held to.
#pragma once

#include <string>
#include <vector>

struct TReportRow
{
    std::string Figure;
    std::string Program;
    std::string Baseline;
    std::string Ratio;
    std::string Target;
    std::string Verdict;   // "held", "MISSED" or empty where no target applies
};

// Lays the rows out as a Markdown table, so that it reads the same in a
// terminal and pasted into the README.
std::string FormatTable(const std::vector<TReportRow>& rows);
