// The verdict rule of the benchmark: a median's interval from the order of
// the values, and a target held, missed or not settled by it.
#include <gtest/gtest.h>

#include <numeric>

#include "Statistics.h"

namespace {

std::vector<double> OneTo(int n)
{
    std::vector<double> values(static_cast<size_t>(n));
    std::iota(values.rbegin(), values.rend(), 1.0);   // given in reverse: the order must not matter
    return values;
}

TEST(MedianInterval, IsTheKthSmallestAndLargestValueForAtLeast95Percent)
{
    // k from the binomial distribution with p = 1/2: the largest k with
    // P(at most k - 1 of n below the median) <= 2.5%.
    struct TCase
    {
        int Count;
        double Median, Low, High;
    } const cases[] = {{6, 3.5, 1, 6}, {7, 4, 1, 7}, {10, 5.5, 2, 9}, {31, 16, 10, 22}, {100, 50.5, 40, 61},
                       {1000, 500.5, 469, 532}};
    for (const TCase& c : cases) {
        const TEstimate estimate = EstimateMedian(OneTo(c.Count));
        EXPECT_EQ(estimate.Median, c.Median) << c.Count << " values";
        ASSERT_TRUE(estimate.Low && estimate.High) << c.Count << " values";
        EXPECT_EQ(*estimate.Low, c.Low) << c.Count << " values";
        EXPECT_EQ(*estimate.High, c.High) << c.Count << " values";
    }
}

TEST(MedianInterval, NeedsSixValues)
{
    EXPECT_FALSE(EstimateMedian(OneTo(5)).Low);
    EXPECT_FALSE(EstimateMedian({}).Low);
}

TEST(Verdict, HeldOnlyWithTheWholeIntervalWithinAndMissedOnlyWhollyBeyond)
{
    struct TCase
    {
        std::optional<double> Low, High;
        TVerdict Expected;
    } const cases[] = {
        {0.98, 1.02, TVerdict::Held},       {0.98, 1.03, TVerdict::Held},   // the limit itself is within
        {1.01, 1.05, TVerdict::NotSettled}, {1.03, 1.10, TVerdict::NotSettled},
        {1.04, 1.25, TVerdict::Missed},     {std::nullopt, std::nullopt, TVerdict::NotSettled},
    };
    for (const TCase& c : cases) {
        TEstimate estimate;
        estimate.Low = c.Low;
        estimate.High = c.High;
        EXPECT_EQ(AtMost(estimate, 1.03), c.Expected) << (c.Low ? *c.Low : 0) << " to " << (c.High ? *c.High : 0);
    }
}

TEST(Verdict, ARunHoldsOnlyWhenEveryTargetWasMeasuredAndHeld)
{
    // The verdicts of a run's targets, in the order the report meets them,
    // and the exit code that the run ends with.
    struct TCase
    {
        std::vector<TVerdict> Targets;
        TVerdict Overall;
        int ExitCode;
    } const cases[] = {
        {{TVerdict::Held, TVerdict::Held}, TVerdict::Held, ExitHeld},
        {{TVerdict::NotMeasured, TVerdict::Held, TVerdict::Held}, TVerdict::NotMeasured, ExitNotSettled},
        {{TVerdict::Held, TVerdict::NotMeasured}, TVerdict::NotMeasured, ExitNotSettled},
        {{TVerdict::NotMeasured, TVerdict::NotSettled}, TVerdict::NotSettled, ExitNotSettled},
        {{TVerdict::Held, TVerdict::NotSettled, TVerdict::Held}, TVerdict::NotSettled, ExitNotSettled},
        {{TVerdict::Missed, TVerdict::NotMeasured}, TVerdict::Missed, ExitMissed},
        {{TVerdict::NotSettled, TVerdict::Missed, TVerdict::Held}, TVerdict::Missed, ExitMissed},
    };
    for (const TCase& c : cases) {
        TVerdict overall = TVerdict::Held;
        for (TVerdict target : c.Targets)
            overall = Worst(overall, target);
        EXPECT_EQ(overall, c.Overall) << VerdictText(c.Overall);
        EXPECT_EQ(ExitCodeOf(overall), c.ExitCode) << VerdictText(c.Overall);
    }
    EXPECT_EQ(VerdictText(TVerdict::NotMeasured), "not measured here");
}

TEST(Pairs, CombineTheRunsOfOneTurn)
{
    EXPECT_EQ(PairRatios({200, 300, 90}, {100, 0, 90, 50}), (std::vector<double>{2, 1}));   // no ratio to a zero
    EXPECT_EQ(PairDifferences({1, 1, 3}, {0, 1}), (std::vector<double>{1, 0}));
}

} // namespace
