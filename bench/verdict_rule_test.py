#!/usr/bin/env python3
"""The verdict rule that both benchmarks judge by (verdict_rule.py), checked
without timing anything: the median's interval, a target judged by the whole
interval on unrounded figures, and a run's verdict and exit code."""
import unittest

from verdict_rule import (AT_LEAST, AT_MOST, EXIT_CODES, HELD, MISSED, NOT_MEASURED, NOT_SETTLED, estimate, judge,
                          worst)


class MedianInterval(unittest.TestCase):
    def test_is_the_kth_smallest_and_largest_value_for_at_least_95_percent(self):
        # count, median, low, high
        cases = [(6, 3.5, 1, 6), (7, 4, 1, 7), (10, 5.5, 2, 9), (31, 16, 10, 22), (100, 50.5, 40, 61),
                 (1000, 500.5, 469, 532)]
        for count, median, low, high in cases:
            with self.subTest(count=count):
                values = list(range(count, 0, -1))   # given in reverse: the order must not matter
                self.assertEqual(estimate(values), (median, (low, high)))

    def test_needs_six_values(self):
        self.assertIsNone(estimate([1, 2, 3, 4, 5])[1])
        self.assertEqual(judge(None, AT_MOST, 2), NOT_SETTLED)


class Verdict(unittest.TestCase):
    def test_held_only_with_the_whole_interval_within_and_missed_only_wholly_beyond(self):
        cases = [
            ((1.90, 2.00), AT_MOST, 2, HELD),         # the limit itself is within
            ((1.90, 2.04), AT_MOST, 2, NOT_SETTLED),  # 2.04 is not 2.0
            ((2.01, 2.04), AT_MOST, 2, MISSED),
            ((100.0, 160.0), AT_LEAST, 100, HELD),
            ((99.96, 160.0), AT_LEAST, 100, NOT_SETTLED),
            ((90.0, 99.96), AT_LEAST, 100, MISSED),
        ]
        for interval, kind, limit, expected in cases:
            with self.subTest(interval=interval, kind=kind):
                self.assertEqual(judge(interval, kind, limit), expected)

    def test_a_run_holds_only_when_every_target_was_measured_and_held(self):
        # The verdicts of a run's targets in the order met, the run's verdict,
        # its exit code: a target not measured neither holds nor misses.
        cases = [
            ([HELD, HELD], HELD, 0),
            ([NOT_MEASURED, HELD, HELD], NOT_MEASURED, 3),
            ([HELD, NOT_MEASURED], NOT_MEASURED, 3),
            ([NOT_MEASURED, NOT_SETTLED], NOT_SETTLED, 3),
            ([HELD, NOT_SETTLED, HELD], NOT_SETTLED, 3),
            ([MISSED, NOT_MEASURED], MISSED, 2),
            ([NOT_SETTLED, MISSED, HELD], MISSED, 2),
        ]
        for targets, overall, exit_code in cases:
            with self.subTest(targets=targets):
                self.assertEqual(worst(targets), overall)
                self.assertEqual(EXIT_CODES[overall], exit_code)


if __name__ == "__main__":
    unittest.main()
