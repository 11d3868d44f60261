#include "Statistics.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

constexpr double Confidence = 0.95;

std::vector<double> Paired(const std::vector<std::optional<double>>& program,
                           const std::vector<std::optional<double>>& yardstick,
                           const std::function<std::optional<double>(double, double)>& combine)
{
    std::vector<double> combined;
    for (size_t i = 0; i < program.size() && i < yardstick.size(); ++i)
        if (program[i] && yardstick[i])
            if (const std::optional<double> value = combine(*program[i], *yardstick[i]))
                combined.push_back(*value);
    return combined;
}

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
    // (1 - Confidence) / 2 on each side. Summed in logarithms, so that
    // 0.5^n does not vanish for long runs.
    const double tail = (1 - Confidence) / 2;
    double logTerm = static_cast<double>(n) * std::log(0.5);   // P(exactly 0 below)
    double below = 0;                                          // P(at most i below)
    size_t k = 0;
    for (size_t i = 0; i < n / 2; ++i) {
        below += std::exp(logTerm);
        if (below > tail)
            break;
        k = i + 1;
        logTerm += std::log(static_cast<double>(n - i) / static_cast<double>(i + 1));
    }
    if (k > 0) {
        estimate.Low = values[k - 1];
        estimate.High = values[n - k];
    }
    return estimate;
}

std::vector<double> PairRatios(const std::vector<std::optional<double>>& program,
                               const std::vector<std::optional<double>>& yardstick)
{
    return Paired(program, yardstick, [](double p, double y) -> std::optional<double> {
        if (y <= 0)
            return std::nullopt;
        return p / y;
    });
}

std::vector<double> PairDifferences(const std::vector<std::optional<double>>& program,
                                    const std::vector<std::optional<double>>& yardstick)
{
    return Paired(program, yardstick, [](double p, double y) -> std::optional<double> { return p - y; });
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
    case TVerdict::Missed:
        return "MISSED";
    case TVerdict::NotSettled:
        break;
    }
    return "not settled: run longer";
}
