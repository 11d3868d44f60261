// Median and range of repeated measurements: Wine's timings are noisy, so
// one run says little and the mean is dragged by outliers.
#pragma once

#include <optional>
#include <vector>

struct TSpread
{
    double Median = 0;
    double Min = 0;
    double Max = 0;
    int Count = 0;
};

TSpread SpreadOf(std::vector<double> values);

// The median of program[i] / baseline[i] over the pairs where both exist.
// The runs alternate, so the two of a pair ran next to each other and met
// the same state of a shared machine; their ratio is steadier than the
// ratio of the two medians, which drifts with the machine between runs.
std::optional<double> MedianPairRatio(const std::vector<std::optional<double>>& program,
                                      const std::vector<std::optional<double>>& baseline);
