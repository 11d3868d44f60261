#!/usr/bin/env python3
"""The vtdate benchmark's verdict rule (measure.py), checked without timing
anything: the median's interval as bench/driver/Statistics.cpp takes it, a
target judged by the whole interval on unrounded figures, the normaliser
that makes zero-padded days of the year comparable, and the forms: every
ratio names tools the form runs, and the lines say what they claim."""
import datetime
import unittest

import forms
import measure


class MedianInterval(unittest.TestCase):
    def test_is_the_kth_smallest_and_largest_value_for_at_least_95_percent(self):
        # The same cases as VtBenchStatisticsTest: count, median, low, high.
        cases = [(6, 3.5, 1, 6), (7, 4, 1, 7), (10, 5.5, 2, 9), (31, 16, 10, 22), (100, 50.5, 40, 61),
                 (1000, 500.5, 469, 532)]
        for count, median, low, high in cases:
            with self.subTest(count=count):
                values = list(range(count, 0, -1))   # given in reverse: the order must not matter
                self.assertEqual(measure.estimate(values), (median, (low, high)))

    def test_needs_six_values(self):
        self.assertIsNone(measure.estimate([1, 2, 3, 4, 5])[1])
        self.assertEqual(measure.judge(None, forms.AT_MOST, 2), measure.NOT_SETTLED)


class Verdict(unittest.TestCase):
    def test_held_only_with_the_whole_interval_within_and_missed_only_wholly_beyond(self):
        cases = [
            ((1.90, 2.00), forms.AT_MOST, 2, measure.HELD),         # the limit itself is within
            ((1.90, 2.04), forms.AT_MOST, 2, measure.NOT_SETTLED),  # 2.04 is not 2.0
            ((2.01, 2.04), forms.AT_MOST, 2, measure.MISSED),
            ((150.0, 160.0), forms.AT_LEAST, 150, measure.HELD),
            ((149.96, 160.0), forms.AT_LEAST, 150, measure.NOT_SETTLED),
            ((140.0, 149.96), forms.AT_LEAST, 150, measure.MISSED),
        ]
        for interval, kind, limit, expected in cases:
            with self.subTest(interval=interval, kind=kind):
                self.assertEqual(measure.judge(interval, kind, limit), expected)


class Normalise(unittest.TestCase):
    def test_drops_the_leading_zeros_of_each_line_only(self):
        self.assertEqual(forms.without_leading_zeros(b"001\n010\n365\n060\n"), b"1\n10\n365\n60\n")
        self.assertEqual(forms.without_leading_zeros(b"1999/01/01\n2000/10/05\n"), b"1999/01/01\n2000/10/05\n")


def form_by_key():
    return {form.key: form for form in forms.forms("vtdate", "floor", ["python"])}


class Forms(unittest.TestCase):
    def test_every_ratio_names_vtdate_or_a_peer_of_its_form(self):
        # A wrong name would end the benchmark after its turns, with nothing printed.
        for form in form_by_key().values():
            keys = [peer.key for peer in form.peers]
            with self.subTest(form=form.key):
                self.assertEqual(len(keys), len(set(keys)))
                self.assertNotIn("vtdate", keys)
                for ratio in form.ratios:
                    self.assertIn(ratio.tool, keys + ["vtdate"])
                    self.assertIn(ratio.over, keys + ["vtdate"])

    def test_lines_and_answers_of_the_separator_and_field_forms(self):
        # form, date, its input line, the line vtdate must answer
        cases = [
            ("iso-ordinal", datetime.date(2026, 12, 17), "2026-351", "2026-12-17"),
            ("iso-ordinal", datetime.date(1900, 1, 1), "1900-001", "1900-01-01"),
            ("iso-ordinal", datetime.date(2000, 12, 31), "2000-366", "2000-12-31"),
            ("csv-field", datetime.date(2026, 12, 17), "739967,2026-351,item 967", "739967,2026-12-17,item 967"),
            ("csv-field", datetime.date(1999, 12, 31), "730119,1999-365,item 119", "730119,1999-12-31,item 119"),
        ]
        by_key = form_by_key()
        for key, day, line, answer in cases:
            with self.subTest(form=key, day=day):
                self.assertEqual(by_key[key].line(day), line)
                self.assertEqual(by_key[key].expected(day), answer)

    def test_the_separator_is_priced_against_the_same_dates_without_it(self):
        form = form_by_key()["iso-ordinal"]
        bare = next(peer for peer in form.peers if peer.key == "bare")
        self.assertEqual(bare.command, ["vtdate"] + form.vtdate)
        for day in [datetime.date(2026, 12, 17), datetime.date(1904, 2, 29)]:
            with self.subTest(day=day):
                self.assertEqual(bare.line(day), form.line(day).replace("-", ""))


if __name__ == "__main__":
    unittest.main()
