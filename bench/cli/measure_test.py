#!/usr/bin/env python3
"""The vtdate benchmark (measure.py) checked without timing anything (its
verdict rule within a run is bench/verdict_rule_test.py's): the normalisers
that make outputs comparable, a form that its vtdate refuses, the choice of
forms, the verdicts over whole runs, the instructions a line, and the forms
themselves: every ratio names tools the form runs, and the lines say what
they claim."""
import contextlib
import datetime
import io
import re
import tempfile
import unittest

import forms
import instructions
import measure
from verdict_rule import AT_LEAST, AT_MOST, HELD, MISSED, NOT_MEASURED, NOT_SETTLED


class Normalise(unittest.TestCase):
    def test_drops_the_leading_zeros_of_each_line_only(self):
        self.assertEqual(forms.without_leading_zeros(b"001\n010\n365\n060\n"), b"1\n10\n365\n60\n")
        self.assertEqual(forms.without_leading_zeros(b"1999/01/01\n2000/10/05\n"), b"1999/01/01\n2000/10/05\n")

    def test_drops_the_time_of_each_line_only(self):
        self.assertEqual(forms.without_time(b"2026-09-10T14:03:07.125Z\n1999-12-31T00:00:00.000Z\n"),
                         b"2026-09-10\n1999-12-31\n")


def all_forms():
    return forms.forms("vtdate", "floor", 100, "/work")


def form_by_key():
    return {form.key: form for form in all_forms()}


class Running(unittest.TestCase):
    def test_a_form_whose_vtdate_refuses_is_not_measured_with_what_it_said(self):
        refusing = ["sh", "-c", "echo \"vtdate: unknown option '--count'\" >&2; exit 2"]
        form = form_by_key()["excel"]
        form = forms.Form(form.key, form.name, form.line, form.expected,
                          [forms.Tool("vtdate", "vtdate --count excel", refusing)], [])
        printed = io.StringIO()
        dates = forms.random_dates(20, 1)
        with tempfile.TemporaryDirectory() as work, contextlib.redirect_stdout(printed):
            self.assertIsNone(measure.run_form(form, measure.write_inputs(form, dates, work), 3, len(dates)))
        self.assertIn("not measured", printed.getvalue())
        self.assertIn("exit code 2: vtdate: unknown option '--count'", printed.getvalue())

    def test_forms_are_chosen_by_key_and_an_unknown_key_is_an_error(self):
        self.assertEqual([form.key for form in measure.selected(all_forms(), ["excel", "calendar"])],
                         ["calendar", "excel"])
        self.assertEqual(len(measure.selected(all_forms(), None)), len(all_forms()))
        with self.assertRaisesRegex(measure.EBench, "no form excell"):
            measure.selected(all_forms(), ["excell"])


class OverRuns(unittest.TestCase):
    def test_a_target_is_judged_by_the_median_of_the_runs_medians(self):
        # each run's median, the target, the median of the runs, the spread, the verdict
        cases = [
            ([1.5, 2.3, 1.9, 2.1, 1.8], AT_MOST, 2, 1.9, (1.5, 2.3), HELD),      # two runs beyond, the median within
            ([1.9, 5.0, 1.9, 6.0, 1.9], AT_MOST, 2, 1.9, (1.9, 6.0), HELD),      # a slow phase is not the mean's
            ([1.0, 2.1, 1.0, 2.2, 2.3], AT_MOST, 2, 2.1, (1.0, 2.3), MISSED),    # nor a fast one
            ([2.0, 2.0, 2.0, 2.0, 2.0], AT_MOST, 2, 2.0, (2.0, 2.0), HELD),      # the limit itself is within
            ([2.1, 1.9, 2.05, 1.95, 2.2], AT_MOST, 2, 2.05, (1.9, 2.2), MISSED),  # 2.05 is not 2.0
            ([99, 120, 101, 98, 150], AT_LEAST, 100, 101, (98, 150), HELD),
            ([99.9, 150, 90, 99, 101], AT_LEAST, 100, 99.9, (90, 150), MISSED),
            ([1, 2, 3, 4, 5, 6], AT_MOST, 3.5, 3.5, (1, 6), HELD),               # an even count: the middle two's mean
            ([1, 2, 3, 4, 5, 6], AT_MOST, 3.4, 3.5, (1, 6), MISSED),
            ([1.1, 1.2, 1.0, 1.1], AT_MOST, 2, 1.1, (1.0, 1.2), NOT_SETTLED),    # four runs are too few
            ([0.5], AT_MOST, 2, 0.5, (0.5, 0.5), NOT_SETTLED),
        ]
        for medians, kind, limit, middle, spread, verdict in cases:
            with self.subTest(medians=medians, kind=kind, limit=limit):
                self.assertEqual(measure.over_runs(medians, kind, limit), (middle, spread, verdict))

    def test_an_output_wrong_in_any_run_is_wrong(self):
        # the tools whose output differed in each run, those named
        cases = [
            ([[], [], []], []),
            ([[], ["dconv"], []], ["dconv"]),
            ([["vtdate"], ["dconv", "vtdate"]], ["dconv", "vtdate"]),
        ]
        for each_run, wrong in cases:
            with self.subTest(each_run=each_run):
                self.assertEqual(measure.outputs_over_runs(each_run), wrong)

    def test_the_table_gives_every_run_and_a_verdict_for_each_target_only(self):
        by_key = form_by_key()
        date_time, excel, calendar = by_key["date-time"], by_key["excel"], by_key["calendar"]
        # date-time: its one ratio (at least 5) and its one shown figure
        runs = [measure.TRunOfForm([ratio], [shown], []) for ratio, shown in
                [(4.31, 9.0), (5.60, 1.1), (5.32, 1.2), (6.40, 1.3), (5.10, 1.4)]]
        wrong_once = [measure.TRunOfForm([1.0], [], ["vtdate on the same dates as YYYYDDD"] if i == 3 else [])
                      for i in range(5)]
        printed = io.StringIO()
        with contextlib.redirect_stdout(printed):
            verdicts = measure.runs_table([(date_time, runs), (excel, wrong_once), (calendar, None)])
        self.assertEqual([verdict for _, verdict in verdicts], [HELD, HELD, HELD, MISSED, NOT_MEASURED])
        self.assertIn("dconv / vtdate", verdicts[0][0])
        self.assertIn("vtdate on the same dates as YYYYDDD differs", verdicts[3][0])
        table = printed.getvalue()
        self.assertIn("| 4.31 5.60 5.32 6.40 5.10 | 5.32 ", table)
        self.assertIn("[4.31, 6.40]", table)
        self.assertRegex(table, r"\(vtdate - cat\).*\| 9\.00 1\.10 1\.20 1\.30 1\.40 \| 1\.30 .*\| shown")


class Instructions(unittest.TestCase):
    def test_a_line_takes_what_is_beyond_an_empty_input(self):
        self.assertEqual(instructions.per_line(1_200_000, 200_000, 1000), 1000)
        self.assertEqual(instructions.per_line(200_050, 200_000, 100), 0.5)


class Forms(unittest.TestCase):
    def test_every_ratio_names_a_tool_of_its_form_and_vtdate_comes_first(self):
        # A wrong name would end the benchmark after its turns, with nothing printed.
        for form in all_forms():
            keys = [tool.key for tool in form.tools]
            with self.subTest(form=form.key):
                self.assertEqual(keys[0], "vtdate")
                self.assertEqual(len(keys), len(set(keys)))
                for ratio in form.ratios:
                    self.assertIn(ratio.tool, keys)
                    self.assertIn(ratio.over, keys)
                for beyond in form.shown:
                    for key in beyond.keys():
                        self.assertIn(key, keys)

    def test_lines_and_answers(self):
        # form, date, its input line, the line vtdate must answer
        cases = [
            ("iso-ordinal", datetime.date(2026, 12, 17), "2026-351", "2026-12-17"),
            ("iso-ordinal", datetime.date(1900, 1, 1), "1900-001", "1900-01-01"),
            ("iso-ordinal", datetime.date(2000, 12, 31), "2000-366", "2000-12-31"),
            ("csv-field", datetime.date(2026, 12, 17), "739967,2026-351,item 967", "739967,2026-12-17,item 967"),
            ("csv-field", datetime.date(1999, 12, 31), "730119,1999-365,item 119", "730119,1999-12-31,item 119"),
            ("date-time", datetime.date(2026, 12, 17), "2026-351T17:11:19Z", "2026-12-17T17:11:19Z"),
            ("date-time", datetime.date(2000, 12, 31), "2000-366T03:45:45Z", "2000-12-31T03:45:45Z"),
            ("text-log", datetime.date(2026, 12, 17),
             "2026-351 17:11:19 cache07 nginx[20967]: disk usage checked on every mounted volume",
             "2026-12-17 17:11:19 cache07 nginx[20967]: disk usage checked on every mounted volume"),
            # Week-years that are not the calendar year, and their first and last weeks.
            ("week", datetime.date(2026, 12, 17), "2026-W51-4", "2026-12-17"),
            ("week", datetime.date(2024, 12, 30), "2025-W01-1", "2024-12-30"),
            ("week", datetime.date(2027, 1, 1), "2026-W53-5", "2027-01-01"),
            ("week", datetime.date(2021, 1, 3), "2020-W53-7", "2021-01-03"),
            ("week", datetime.date(1900, 1, 1), "1900-W01-1", "1900-01-01"),
            ("week", datetime.date(2099, 12, 31), "2099-W53-4", "2099-12-31"),
            # Week 52 in the next calendar year, which dconv misreads: a week earlier.
            ("week", datetime.date(2017, 1, 1), "2016-W51-7", "2016-12-25"),
            ("week", datetime.date(2000, 1, 2), "1999-W51-7", "1999-12-26"),
            ("week", datetime.date(2016, 12, 31), "2016-W52-6", "2016-12-31"),
            ("to-week", datetime.date(2026, 12, 17), "2026-12-17", "2026-W51-4"),
            ("to-week", datetime.date(2024, 12, 30), "2024-12-30", "2025-W01-1"),
            ("to-week", datetime.date(2027, 1, 1), "2027-01-01", "2026-W53-5"),
            ("to-week", datetime.date(2017, 1, 1), "2017-01-01", "2016-W52-7"),   # dconv writes it right
            ("to-week", datetime.date(2099, 12, 31), "2099-12-31", "2099-W53-4"),
            ("csv-week", datetime.date(2026, 12, 17), "739967,2026-W51-4,item 967", "739967,2026-12-17,item 967"),
            ("csv-week", datetime.date(2024, 12, 30), "739250,2025-W01-1,item 250", "739250,2024-12-30,item 250"),
            ("csv-week", datetime.date(2017, 1, 1), "736323,2016-W51-7,item 323", "736323,2016-12-25,item 323"),
            ("text-week", datetime.date(2026, 12, 17),
             "2026-W51-4 17:11:19 cache07 nginx[20967]: disk usage checked on every mounted volume",
             "2026-12-17 17:11:19 cache07 nginx[20967]: disk usage checked on every mounted volume"),
            ("text-week", datetime.date(2027, 1, 1),
             "2026-W53-5 02:26:34 mail02 nginx[20982]: session opened for user admin",
             "2027-01-01 02:26:34 mail02 nginx[20982]: session opened for user admin"),
            # Excel's own serials: 1900-02-29, serial 60, never was.
            ("excel", datetime.date(1900, 1, 1), "1", "1900/01/01"),
            ("excel", datetime.date(1900, 2, 28), "59", "1900/02/28"),
            ("excel", datetime.date(1900, 3, 1), "61", "1900/03/01"),
            ("excel", datetime.date(2000, 1, 1), "36526", "2000/01/01"),
        ]
        by_key = form_by_key()
        for key, day, line, answer in cases:
            with self.subTest(form=key, day=day):
                self.assertEqual(by_key[key].line(day), line)
                self.assertEqual(by_key[key].expected(day), answer)

    def test_log_lines_are_about_70_bytes_and_hold_no_other_date_of_their_form(self):
        # dconv -S converts every date of its form in a line, and vtdate's
        # text mode both ordinal and week dates: only the date may read as one.
        for key in ["text-log", "text-week"]:
            lines = [form_by_key()[key].line(day) for day in forms.random_dates(1000, 7)]
            with self.subTest(form=key):
                self.assertTrue(65 <= sum(map(len, lines)) / len(lines) <= 77)
                for line in lines:
                    self.assertEqual(len(re.findall(r"\d+-W?\d+", line)), 1, line)

    def test_only_the_days_dconv_misreads_are_moved_a_week_back(self):
        # Those of week 52 in the next calendar year; moved, a day keeps its
        # weekday and its week-year, and lies in the years of the dates.
        day, moved = datetime.date(1900, 1, 1), []
        while day <= datetime.date(2099, 12, 31):
            read = forms.read_right_by_dconv(day)
            if read != day:
                moved.append(day)
                self.assertEqual(day - read, datetime.timedelta(days=7))
                self.assertEqual(read.isocalendar()[:2], (day.year - 1, 51))
            day += datetime.timedelta(days=1)
        self.assertIn(datetime.date(2017, 1, 1), moved)
        self.assertIn(datetime.date(1910, 1, 2), moved)
        self.assertNotIn(datetime.date(2027, 1, 1), moved)     # week 53 is read right
        self.assertNotIn(datetime.date(2024, 12, 30), moved)   # and week 01 in December
        self.assertEqual(len(moved), 70)
        self.assertTrue(all(d.month == 1 and d.day <= 2 for d in moved))

    def test_a_form_is_priced_against_the_same_dates_in_another_form(self):
        # form, the tool with the other form, vtdate's options for it, a date,
        # its line there; by a target, or by a figure shown beyond cat's
        cases = [
            ("iso-ordinal", "bare", ["--iso"], datetime.date(1904, 2, 29), "1904060"),
            ("date-time", "date-only", ["--iso"], datetime.date(2026, 9, 10), "2026-253"),
            ("excel", "bare", [], datetime.date(2026, 12, 17), "2026351"),
        ]
        by_key = form_by_key()
        for key, tool_key, options, day, line in cases:
            tool = next(tool for tool in by_key[key].tools if tool.key == tool_key)
            with self.subTest(form=key):
                self.assertEqual(tool.command, ["vtdate"] + options)
                self.assertEqual(tool.line(day), line)
                self.assertTrue(any(ratio.tool == "vtdate" and ratio.over == tool_key and ratio.kind
                                    for ratio in by_key[key].ratios) or
                                any(beyond.tool == "vtdate" and beyond.over == tool_key
                                    for beyond in by_key[key].shown))


if __name__ == "__main__":
    unittest.main()
