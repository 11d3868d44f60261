#!/usr/bin/env python3
"""Judges what VtBench measured (the JSON it prints; scripts/bench.sh keeps it
and runs this): the program beside its two yardsticks, each figure a median
with its 95% interval and each target judged by that interval; or, after a
soak, the counts from before the long run beside those after it.

  report.py RECORD.json

Exit code: the run's verdict's (verdict_rule.EXIT_CODES: 0 only when every
target was measured and held; under Wine the soak's GDI and USER counts are
not measured); 1 on error.
"""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))   # bench/verdict_rule.py
from verdict_rule import (AT_MOST, EXIT_CODES, EXIT_ERROR, HELD, MISSED, NOT_MEASURED, NOT_SETTLED, estimate, exactly,
                          judge, markdown, number, with_interval, worst)

# Every limit that a figure is held to. Against the raw window (the program's
# own windows in plain Win32) a ratio is the price of the class library alone.
# Start-up to the window shown and working set once idle, as ratios of
# neighbouring runs.
STARTUP_OVER = {"bare": 1.15, "raw": 1.03}
WORKING_SET_OVER = {"bare": 1.10, "raw": 1.02}
RATIO_DECIMALS = 3   # the tightest target is 1.03
# The countdown's tick: one wake-up a second more than the bare window.
WAKE_UPS_ABOVE_BARE = 1.0
# A tick that writes the text already shown repaints neither the label nor
# the caption: the runs in which one did.
SAME_TEXT_TICK_REPAINTS = 0
# The release build that users get.
I686_EXE_SIZE_KIB = 400
# The soak: how much each count may grow from before the long run to after
# it. A leak of one object per action would grow it by a thousand at least;
# these allow for what the system caches on the way.
SOAK_GROWTH = [   # figure, its name in the record, the growth allowed
    ("GDI objects (GetGuiResources)", "gdi_objects", 4),
    ("USER objects (GetGuiResources)", "user_objects", 4),
    ("kernel handles (own count, else the system's list)", "kernel_handles", 8),
    ("windows, top-level and child", "windows", 0),   # every error box gone again
    ("private bytes (KiB)", "private_kib", 256),
]

OVERALL = {HELD: "all held", MISSED: "one or more MISSED", NOT_SETTLED: "none missed, one or more not settled",
           NOT_MEASURED: "none missed, not all measured"}
FOOTPRINT = ("{startup_runs} start-up turns and {runs} idle turns of the three, each turn one start of each. "
             "Each figure:\nthe median over the turns with its 95% interval (distribution-free, from the order of the\n"
             "values); program/bare and program/raw: of the ratios within each turn.")
SOAK = ("soak: one start of the program; ticks posted as WM_TIMER with the countdown's timer id at the\n"
        "application window, conversions and impossible dates typed into the field with Enter, each\n"
        "error box dismissed before the next; counted after a warm-up of each action.")


class TTable:
    """Rows, the last two cells of a judged one its target and verdict; the run's verdict is the worst."""

    def __init__(self, header):
        self.header, self.rows, self.verdicts = header, [], []

    def add(self, cells):
        self.rows.append(cells + [""] * (len(self.header) - len(cells)))

    def judged(self, cells, target, verdict):
        self.rows.append(cells + [""] * (len(self.header) - 2 - len(cells)) + [target, verdict])
        self.verdicts.append(verdict)

    def print(self, preamble):
        """Prints what the run did, the table and the run's verdict; returns the exit code that says it."""
        overall, unmeasured = worst(self.verdicts), self.verdicts.count(NOT_MEASURED)
        note = f" ({unmeasured} not measured here: not held)" if unmeasured else ""
        print(f"{preamble}\n\n{markdown(self.header, self.rows)}\n\ntargets: {OVERALL[overall]}{note}")
        return EXIT_CODES[overall]


# The runs of one turn (one right after the other, on the same state of the
# machine) combined: the program's over a yardstick's, or less it.
def pair_ratios(program, yardstick):
    return [p / y for p, y in zip(program, yardstick) if y > 0]


def pair_differences(program, yardstick):
    return [p - y for p, y in zip(program, yardstick)]


def footprint_table(record):
    table = TTable(["figure", "program", "bare", "raw", "compared", "median [95% interval]", "target", "verdict"])
    program = record["program"]

    def add_figure(figure, key, decimals, comparisons):
        """A figure of the three, then the program's set against a yardstick's
        in each comparison: (compared, values, limit, target, decimals)."""
        table.add([figure] + [with_interval(record[exe][key], decimals) if record[exe][key] else "-"
                              for exe in ("program", "bare", "raw")])
        for compared, values, limit, target, places in comparisons:
            if values:
                table.judged(["", "", "", "", compared, with_interval(values, places)], target,
                             judge(estimate(values)[1], AT_MOST, limit))
            else:
                table.judged(["", "", "", "", compared], target, NOT_MEASURED)

    for figure, key, limits in [("start-up to window shown (ms)", "startup_ms", STARTUP_OVER),
                                ("working set once idle (KiB)", "working_set_kib", WORKING_SET_OVER)]:
        add_figure(figure, key, 0, [(f"program/{exe}", pair_ratios(program[key], record[exe][key]), limit,
                                     f"<= {limit:.2f}", RATIO_DECIMALS) for exe, limit in limits.items()])

    # One tick more or less can fall into the idle span at its ends. Only
    # whole series pair up turn by turn.
    idle = record["idle_seconds"]
    allowed = WAKE_UPS_ABOVE_BARE + 1 / idle
    wake_ups = [record[exe]["wake_ups_per_second"] for exe in ("program", "bare")]
    whole = all(len(series) == len(program["working_set_kib"]) for series in wake_ups)
    add_figure(f"wake-ups per second over {idle} s idle", "wake_ups_per_second", 2,
               [("program-bare", pair_differences(*wake_ups) if whole else [], allowed,
                 f"<= {allowed:.2f} (the countdown's tick)", 2)])

    # Counted, not estimated: in how many runs a same-text tick repainted.
    target = f"repainted in <= {SAME_TEXT_TICK_REPAINTS} runs"
    for figure, key in [("label over same-text ticks", "label_repaints"),
                        ("caption over same-text ticks", "caption_repaints")]:
        probed, repainted = program[key]
        if probed:
            table.judged([figure, f"repainted in {repainted} of {probed} runs"], target,
                         exactly(repainted <= SAME_TEXT_TICK_REPAINTS))
        else:
            table.judged([figure], target, NOT_MEASURED)

    size, target = record["i686_program_kib"], f"<= {I686_EXE_SIZE_KIB}"
    if size is None:
        table.judged(["i686 exe size (KiB)", "no i686 exe given"], target, NOT_MEASURED)
    else:
        table.judged(["i686 exe size (KiB)", number(size, 1)], target, exactly(size <= I686_EXE_SIZE_KIB))
    return FOOTPRINT.format(**record), table


def soak_table(stages):
    table = TTable(["figure"] + [stage["stage"] for stage in stages] + ["growth", "allowed growth", "verdict"])
    for figure, key, allowed in SOAK_GROWTH:
        first, last = stages[0][key], stages[-1][key]
        if first is None or last is None:
            table.judged([figure, "not answered by this system"], str(allowed), NOT_MEASURED)
            continue
        counts = ["-" if stage[key] is None else number(stage[key], 0) for stage in stages]
        table.judged([figure] + counts + [number(last - first, 0)], str(allowed), exactly(last - first <= allowed))
    return SOAK, table


def main():
    if len(sys.argv) != 2:
        print("usage: report.py RECORD.json", file=sys.stderr)
        return EXIT_ERROR
    try:
        with open(sys.argv[1]) as file:
            record = json.load(file)
    except (OSError, ValueError) as error:
        print(f"report.py: {sys.argv[1]}: {error}", file=sys.stderr)
        return EXIT_ERROR
    preamble, table = soak_table(record["soak"]) if "soak" in record else footprint_table(record)
    return table.print(preamble)


if __name__ == "__main__":
    sys.exit(main())
