#include "Statistics.h"

#include <algorithm>

TSpread SpreadOf(std::vector<double> values)
{
    TSpread spread;
    spread.Count = static_cast<int>(values.size());
    if (values.empty())
        return spread;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    spread.Median = values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
    spread.Min = values.front();
    spread.Max = values.back();
    return spread;
}

std::optional<double> MedianPairRatio(const std::vector<std::optional<double>>& program,
                                      const std::vector<std::optional<double>>& baseline)
{
    std::vector<double> ratios;
    for (size_t i = 0; i < program.size() && i < baseline.size(); ++i)
        if (program[i] && baseline[i] && *baseline[i] > 0)
            ratios.push_back(*program[i] / *baseline[i]);
    if (ratios.empty())
        return std::nullopt;
    return SpreadOf(std::move(ratios)).Median;
}
