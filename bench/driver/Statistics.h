// What repeated measurements allow us to say: the median with a 95%
// interval that assumes nothing about how the runs scatter, and whether a
// target holds by it. Wine's timings on a shared machine are noisy and
// skewed, so the interval comes from the order of the values alone.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct TEstimate
{
    double Median = 0;
    // The 95% interval; none when the runs are too few for one (five or
    // fewer: even the smallest and largest cover the median less often).
    std::optional<double> Low, High;
};

// The median of the values and its interval: the k-th smallest and the
// k-th largest value, with k the largest for which the interval covers the
// true median with at least 95% probability (the count of values below the
// median follows a binomial distribution with p = 1/2, whatever the values'
// own distribution).
TEstimate EstimateMedian(std::vector<double> values);

// The pairs of one turn (the two ran one right after the other and met the
// same state of the machine), combined: program[i] / yardstick[i] and
// program[i] - yardstick[i].
std::vector<double> PairRatios(const std::vector<double>& program, const std::vector<double>& yardstick);
std::vector<double> PairDifferences(const std::vector<double>& program, const std::vector<double>& yardstick);

enum class TVerdict { Held, NotSettled, Missed };   // in order of concern

// Held when the whole interval lies within the limit, missed when it lies
// wholly beyond it, not settled otherwise (or without an interval).
TVerdict AtMost(const TEstimate& estimate, double limit);
std::string VerdictText(TVerdict verdict);
