#!/usr/bin/env python3
"""The window benchmark's report (report.py) checked on records made here,
without running anything: which figures pair up turn by turn, and the
verdict of each target and of the run."""
import contextlib
import copy
import io
import unittest

import report
from verdict_rule import HELD, MISSED, NOT_MEASURED, NOT_SETTLED

TURNS = 7


def series(*values):
    return list(values) * TURNS if len(values) == 1 else list(values)


def exe(startup, working_set, wake_ups):
    return {"startup_ms": series(startup), "working_set_kib": series(working_set),
            "wake_ups_per_second": series(wake_ups), "label_repaints": [TURNS, 0], "caption_repaints": [TURNS, 0]}


# Every target held: the program 1.1 and 1.05 times the bare window and as
# much as the raw one, one wake-up a second above bare, no repaint, a small
# i686 exe.
HELD_RECORD = {"startup_runs": TURNS, "runs": TURNS, "idle_seconds": 10, "i686_program_kib": 339.0,
               "program": exe(110, 1050, 1.5), "bare": exe(100, 1000, 0.5), "raw": exe(110, 1050, 0.5)}


def verdicts(record):
    """Each target's verdict by (figure, compared), the figure carried down to its comparisons, and the run's."""
    _, table = report.footprint_table(record)
    found, figure = {}, None
    for row in table.rows:
        figure = row[0] or figure
        if row[-1]:
            found[(figure, row[4])] = row[-1]
    return found, report.worst(table.verdicts)


class Pairs(unittest.TestCase):
    def test_combine_the_runs_of_one_turn(self):
        self.assertEqual(report.pair_ratios([200, 300, 90], [100, 0, 90, 50]), [2, 1])   # no ratio to a zero
        self.assertEqual(report.pair_differences([1, 1, 3], [0, 1]), [1, 0])


class Footprint(unittest.TestCase):
    def test_each_target_is_judged_by_its_own_figures(self):
        startup, wake_ups = "start-up to window shown (ms)", "wake-ups per second over 10 s idle"
        # what changes (exe, key, value), the target, its verdict, the run's
        cases = [
            (None, None, None, (startup, "program/raw"), HELD, HELD),
            ("raw", "startup_ms", series(105), (startup, "program/raw"), MISSED, MISSED),
            ("raw", "startup_ms", series(110, 110, 110, 105, 105, 105, 105), (startup, "program/raw"), NOT_SETTLED,
             NOT_SETTLED),
            ("bare", "working_set_kib", series(900), ("working set once idle (KiB)", "program/bare"), MISSED, MISSED),
            # 1.1 a second allowed over 10 s: the tick and one more at an end of the span
            ("program", "wake_ups_per_second", series(1.55), (wake_ups, "program-bare"), HELD, HELD),
            ("program", "wake_ups_per_second", series(1.7), (wake_ups, "program-bare"), MISSED, MISSED),
            ("bare", "wake_ups_per_second", series(0.5, 0.5), (wake_ups, "program-bare"), NOT_MEASURED, NOT_MEASURED),
            ("program", "label_repaints", [0, 0], ("label over same-text ticks", ""),
             NOT_MEASURED, NOT_MEASURED),
            ("program", "caption_repaints", [TURNS, 1], ("caption over same-text ticks", ""),
             MISSED, MISSED),
            (None, "i686_program_kib", None, ("i686 exe size (KiB)", ""), NOT_MEASURED, NOT_MEASURED),
            (None, "i686_program_kib", 401.0, ("i686 exe size (KiB)", ""), MISSED, MISSED),
        ]
        for exe_name, key, value, target, verdict, overall in cases:
            record = copy.deepcopy(HELD_RECORD)
            if key:
                (record[exe_name] if exe_name else record)[key] = value
            with self.subTest(target=target, exe=exe_name, key=key):
                found, run = verdicts(record)
                self.assertEqual(found[target], verdict)
                self.assertEqual(run, overall)


class Soak(unittest.TestCase):
    def test_counts_are_judged_by_their_growth_and_a_count_not_answered_is_not_held(self):
        def stage(name, gdi, user, handles, private):
            return {"stage": name, "gdi_objects": gdi, "user_objects": user, "kernel_handles": handles,
                    "windows": 5, "private_kib": private}

        # A count missing between the ends is shown as such; one missing at an end is not judged.
        stages = [stage("before", 20, 30, 36, 1000), stage("after 100 ticks", None, 30, 40, 1100),
                  stage("after 10 error boxes", 24, None, 45, 1300)]
        preamble, table = report.soak_table(stages)
        rows = {row[0]: row[1:] for row in table.rows}
        self.assertEqual(rows["GDI objects (GetGuiResources)"], ["20", "-", "24", "4", "4", HELD])
        self.assertEqual(rows["USER objects (GetGuiResources)"][-1], NOT_MEASURED)
        self.assertEqual(rows["kernel handles (own count, else the system's list)"][-3:], ["9", "8", MISSED])
        self.assertEqual(rows["windows, top-level and child"][-3:], ["0", "0", HELD])
        self.assertEqual(rows["private bytes (KiB)"][-3:], ["300", "256", MISSED])

        printed = io.StringIO()
        with contextlib.redirect_stdout(printed):
            self.assertEqual(table.print(preamble), 2)
        self.assertIn("targets: one or more MISSED (1 not measured here: not held)", printed.getvalue())


if __name__ == "__main__":
    unittest.main()
