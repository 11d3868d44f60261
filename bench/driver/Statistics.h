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

// In order of concern. A target that this system gives no figure for is
// not held: the run cannot vouch for it.
enum class TVerdict { Held, NotMeasured, NotSettled, Missed };

// Held when the whole interval lies within the limit, missed when it lies
// wholly beyond it, not settled otherwise (or without an interval).
TVerdict AtMost(const TEstimate& estimate, double limit);
std::string VerdictText(TVerdict verdict);

// The verdict of a whole run: the worst of its targets'.
TVerdict Worst(TVerdict first, TVerdict second);

// What the driver's exit code says of a run's verdict (scripts/bench.sh
// passes it on): 0 only when every target was measured and held, 2 when one
// was missed, 3 when none was missed but one is not settled or not measured
// here. 1, an error, comes from elsewhere.
inline constexpr int ExitHeld = 0, ExitError = 1, ExitMissed = 2, ExitNotSettled = 3;
int ExitCodeOf(TVerdict overall);
