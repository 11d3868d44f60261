/*
 * Turns repeated measurements into a verdict and an exit code. The runs of two programs can be
 * paired into ratios or differences; EstimateMedian gives a set of values its median and interval,
 * and AtMost sets that interval against a limit. Worst folds the verdicts of several targets into
 * one, which ExitCodeOf translates.
 */
#include "Statistics.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double Confidence = 0.95;

} // namespace

TEstimate EstimateMedian(std::vector<double> values)
{
    TEstimate estimate;
    const size_t n = values.size();
    if (n == 0)
        return estimate;
    std::sort(values.begin(), values.end());
    estimate.Median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;

    // P(fewer than k of the n values lie below the median) must stay within
    // (1 - Confidence) / 2 on each side. Summed from logarithms, so that
    // 0.5^n does not vanish for long runs.
    const double tail = (1 - Confidence) / 2;
    double logTerm = static_cast<double>(n) * std::log(0.5);   // P(exactly i below), from i = 0
    double atMost = 0;                                         // P(at most i below)
    size_t k = 0;
    // With n = 10 the running sums are 1/1024, 11/1024 and 56/1024; the third exceeds 0.025, so k
    // = 2 and the interval runs from the 2nd to the 9th value. With n = 5 the first sum, 1/32, is
    // already too large, so k stays 0 and no interval is set.
    for (size_t i = 0; i < n / 2; ++i) {
        atMost += std::exp(logTerm);
        if (atMost > tail)
            break;
        k = i + 1;
        // From C(n, i) to C(n, i + 1): multiply by (n - i) / (i + 1), here as a sum of logarithms.
        logTerm += std::log(static_cast<double>(n - i) / static_cast<double>(i + 1));
    }
    if (k > 0) {
        estimate.Low = values[k - 1];
        estimate.High = values[n - k];
    }
    return estimate;
}

std::vector<double> PairRatios(const std::vector<double>& program, const std::vector<double>& yardstick)
{
    std::vector<double> ratios;
    for (size_t i = 0; i < program.size() && i < yardstick.size(); ++i)
        if (yardstick[i] > 0)
            ratios.push_back(program[i] / yardstick[i]);
    return ratios;
}

std::vector<double> PairDifferences(const std::vector<double>& program, const std::vector<double>& yardstick)
{
    std::vector<double> differences;
    for (size_t i = 0; i < program.size() && i < yardstick.size(); ++i)
        differences.push_back(program[i] - yardstick[i]);
    return differences;
}

TVerdict AtMost(const TEstimate& estimate, double limit)
{
    if (estimate.High && *estimate.High <= limit)
        return TVerdict::Held;
    if (estimate.Low && *estimate.Low > limit)
        return TVerdict::Missed;
    return TVerdict::NotSettled;
}

std::string VerdictText(TVerdict verdict)
{
    switch (verdict) {
    case TVerdict::Held:
        return "held";
    case TVerdict::NotMeasured:
        return "not measured here";
    case TVerdict::NotSettled:
        return "not settled: run longer";
    case TVerdict::Missed:
        break;
    }
    return "MISSED";
}

TVerdict Worst(TVerdict first, TVerdict second)
{
    // Compares by the enumerators' order in TVerdict, so reordering them changes the outcome.
    return std::max(first, second);
}

int ExitCodeOf(TVerdict overall)
{
    switch (overall) {
    case TVerdict::Held:
        return ExitHeld;
    case TVerdict::NotMeasured:
    case TVerdict::NotSettled:
        return ExitNotSettled;
    case TVerdict::Missed:
        break;
    }
    return ExitMissed;
}
