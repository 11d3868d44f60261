// Median and range of repeated measurements: Wine's timings are noisy, so
// one run says little and the mean is dragged by outliers.
#pragma once

#include <vector>

struct TSpread
{
    double Median = 0;
    double Min = 0;
    double Max = 0;
    int Count = 0;
};

TSpread SpreadOf(std::vector<double> values);
