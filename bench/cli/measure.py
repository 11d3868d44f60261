#!/usr/bin/env python3
"""Runs the vtdate benchmark of forms.py; bench-vtdate.sh builds the programs
and calls it. docs/benchmarks.md says what it measures and how it judges.

A run is every form once, its tools' turns interleaved; the benchmark makes
SESSIONS runs one after another and judges each target by the median of the
runs' medians. --instructions counts instructions instead (instructions.py).

Exit code: the verdict's (verdict_rule.EXIT_CODES); 1 on error.
"""
import argparse
import os
import shlex
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))   # bench/verdict_rule.py
import forms
import instructions
from verdict_rule import (AT_MOST, EXIT_CODES, EXIT_ERROR, HELD, MISSED, NOT_MEASURED, NOT_SETTLED, estimate,
                          markdown, number, with_interval, worst)

SEED = 1999
# This machine has phases lasting minutes: one run's interval cannot see
# them, the spread of whole runs can.
MIN_SESSIONS = 5
SHOWN = "shown"   # a figure with no target


class EBench(Exception):
    pass


class ENotMeasured(EBench):
    """A tool did not convert its form's lines: a vtdate without the form's option."""


def write_lines(path, texts):
    with open(path, "w") as file:
        file.write("\n".join(texts) + "\n")


class TTool:
    """One tool of a form: its input file, written here, and its runs' figures in ns a line."""

    def __init__(self, tool, form, dates, work):
        self.key, self.name, self.command, self.check = tool.key, tool.name, tool.command, tool.check
        self.dates = dates[:max(1, len(dates) // forms.SAMPLE_SHARE)] if tool.sample else dates
        self.source = forms.input_file(work, form.key, len(dates))   # written by run_form
        if tool.line or tool.sample:
            self.source = f"{work}/{form.key}-{len(self.dates)}.{tool.key}.txt"
            write_lines(self.source, ((tool.line or form.line)(d) for d in self.dates))
        self.output = f"{work}/{tool.key}.out"
        self.cpu, self.wall = [], []

    def run(self):
        """One run on the input file, writing into a pipe that cat empties into the output file."""
        with open(self.source, "rb") as stdin, open(self.output, "wb") as output, \
                open(self.output + ".err", "wb+") as errors:
            drain = subprocess.Popen(["cat"], stdin=subprocess.PIPE, stdout=output)
            start = time.perf_counter()
            try:
                process = subprocess.Popen(self.command, stdin=stdin, stdout=drain.stdin, stderr=errors)
            except OSError as error:
                raise EBench(f"{self.name}: cannot start {self.command[0]}: {error.strerror}")
            finally:
                drain.stdin.close()
            _, status, usage = os.wait4(process.pid, 0)   # the child's own CPU time, which Popen does not give
            wall = time.perf_counter() - start
            process.returncode = os.waitstatus_to_exitcode(status)
            drain.wait()
            if process.returncode != 0:
                errors.seek(0)
                said = errors.readline().decode(errors="replace").strip()
                raise ENotMeasured(f"{self.name} gave exit code {process.returncode}: {said}")
        return (usage.ru_utime + usage.ru_stime) * 1e9 / len(self.dates), wall * 1e9 / len(self.dates)

    def output_check(self, form):
        """Whether the output is the lines that vtdate must write for the tool's dates."""
        if self.check is None:
            return "-"
        expected = "".join(form.expected(d) + "\n" for d in self.dates).encode()
        with open(self.output, "rb") as file:
            output = file.read()
        if output == expected:
            return forms.EXACT
        if self.check == forms.NORMALISED and form.normalise(output) == form.normalise(expected):
            return forms.NORMALISED
        return "DIFFERS"


def write_inputs(form, dates, work):
    """Writes the form's input files; returns its tools."""
    write_lines(forms.input_file(work, form.key, len(dates)), (form.line(d) for d in dates))
    return [TTool(tool, form, dates, work) for tool in form.tools]


class TRunOfForm:
    """What one run of a form gives its verdicts: each ratio's and each
    shown figure's median over the run's turns, and the tools whose output
    differed."""

    def __init__(self, ratios, shown, wrong):
        self.ratios, self.shown, self.wrong = ratios, shown, wrong


def run_form(form, tools, turns, lines):
    """One run of the form: prints its table and figures; returns a
    TRunOfForm, None when not measured."""
    title = f"{lines} {form.name} lines ({os.path.getsize(tools[0].source) / 1e6:.1f} MB)"
    for tool in tools:
        tool.cpu, tool.wall = [], []
    try:
        for tool in tools:
            tool.run()   # the binaries and the file in the cache
    except ENotMeasured as failure:
        print(f"{title}: not measured{', nor its memory cases' if form.memory else ''}: {failure}\n")
        return None
    for turn in range(turns):
        for place in range(len(tools)):
            tool = tools[(turn + place) % len(tools)]
            cpu, wall = tool.run()
            tool.cpu.append(cpu)
            tool.wall.append(wall)
        print(f"{form.key}: turn {turn + 1} of {turns}", file=sys.stderr)

    rows = []
    for tool in tools:
        over = lambda series: [a / b for a, b in zip(series(tool), series(tools[0]))]
        rows.append([tool.name, len(tool.dates), number(estimate(tool.wall)[0]), with_interval(tool.cpu),
                     number(estimate(over(lambda t: t.wall))[0]), with_interval(over(lambda t: t.cpu)),
                     tool.output_check(form)])
    sampled = [tool for tool in tools if len(tool.dates) < lines]
    if sampled:
        title += (f"; {' and '.join(tool.key for tool in sampled)} on the first {len(sampled[0].dates)} of them"
                  " (too slow for all at every run), as many times as the others")
    print(f"{title}. Per line, the median [95% interval] over {turns} turns, every tool once a turn, each writing"
          " into a pipe:\n")
    print(markdown(["tool", "lines", "ns/line", "CPU ns/line", "x vtdate", "CPU x vtdate", "output"], rows) + "\n")

    cpu = {tool.key: tool.cpu for tool in tools}
    ratios, shown = [], []
    for ratio in form.ratios:
        values = [a / b for a, b in zip(cpu[ratio.tool], cpu[ratio.over])]
        print(f"{form.key}: {ratio.says()}: {with_interval(values)}")
        ratios.append(estimate(values)[0])
    for beyond in form.shown:
        tool, floor, over, over_floor = (cpu[key] for key in beyond.keys())
        values = [(a - b) / (c - d) for a, b, c, d in zip(tool, floor, over, over_floor)]
        print(f"{form.key}: {beyond.says()}: {with_interval(values)}")
        shown.append(estimate(values)[0])
    wrong = [row[0] for row in rows if row[-1] == "DIFFERS"]
    for name in wrong:
        print(f"{form.key}: the output of {name} differs from the expected")
    print()
    return TRunOfForm(ratios, shown, wrong)


def over_runs(medians, kind, limit):
    """A target's verdict from its medians in each whole run: judged by the
    median of them, held when it lies within the target, missed when not;
    not settled with fewer than MIN_SESSIONS runs. Returns the median, the
    spread (min, max) and the verdict."""
    middle = statistics.median(medians)
    if len(medians) < MIN_SESSIONS:
        verdict = NOT_SETTLED
    elif kind == AT_MOST:
        verdict = HELD if middle <= limit else MISSED
    else:
        verdict = HELD if middle >= limit else MISSED
    return middle, (min(medians), max(medians)), verdict


def outputs_over_runs(wrong_in_each_run):
    """Every run's output must be right: the tools that were wrong in any."""
    return sorted({name for wrong in wrong_in_each_run for name in wrong})


def runs_row(key, says, medians, kind=AT_MOST, limit=float("inf")):
    middle, (low, high), verdict = over_runs(medians, kind, limit)
    return [key, says, " ".join(number(m) for m in medians), number(middle), f"[{number(low)}, {number(high)}]",
            verdict]


def runs_table(form_runs):
    """Prints every target of the forms over their runs ([(form, [TRunOfForm])],
    None where a form was not measured); returns the verdicts."""
    rows = []
    for form, runs in form_runs:
        if runs is None:
            rows.append([form.key, "not measured", "", "", "", NOT_MEASURED])
            continue
        for i, ratio in enumerate(form.ratios):
            rows.append(runs_row(form.key, ratio.says(), [run.ratios[i] for run in runs], ratio.kind, ratio.limit))
        for i, beyond in enumerate(form.shown):
            rows.append(runs_row(form.key, beyond.says(), [run.shown[i] for run in runs])[:-1] + [SHOWN])
        wrong = outputs_over_runs(run.wrong for run in runs)
        rows.append([form.key, "every converter's output as expected, in every run", "", "", "",
                     MISSED if wrong else HELD])
        rows[-1][1] += "".join(f"; {name} differs" for name in wrong)
    verdicts = [(f"{row[0]}: {row[1]}", row[-1]) for row in rows if row[-1] != SHOWN]
    print(f"Every form over {max((len(runs) for _, runs in form_runs if runs), default=0)} whole runs: the median"
          " of each run, the median of those and their spread; a target is held when the median of the runs"
          " holds it:\n")
    print(markdown(["form", "figure", "each run's median", "median of the runs", "spread", "verdict"], rows) + "\n")
    return verdicts


def peak_memory(case, command, work):
    """The command's peak resident KiB, its exit code and the lines that came
    through; the peak None where it was not measured."""
    report = f"{work}/rss.txt"
    for stale in (report, report + ".exit"):
        if os.path.exists(stale):
            os.remove(stale)
    timed = f"/usr/bin/time -f %M -o {shlex.quote(report)} {shlex.join(command)} 2>/dev/null"
    script = f"{case.feed} | {{ {timed}; echo $? >{shlex.quote(report)}.exit; }} | {case.drain} | wc -l"
    through = subprocess.run(["bash", "-c", script], stdout=subprocess.PIPE, text=True, check=False).stdout
    try:
        with open(report) as file:
            peak = int(file.read().split()[-1])   # after "Command exited with ..." when not 0
        with open(report + ".exit") as file:
            code = int(file.read())
        lines = int(through)
    except (OSError, ValueError, IndexError):
        return None, None, None
    return (peak if peak > 0 else None), code, lines


def memory_table(cases, work):
    """Prints vtdate's peak memory on each (case, command); returns the verdicts."""
    rows = []
    for case, command in cases:
        peak, code, lines_out = peak_memory(case, command, work)
        if peak is None:
            figure, verdict = "not taken", MISSED
        elif code not in case.exits:
            figure, verdict = f"{peak} (exit code {code}, not {' or '.join(map(str, case.exits))})", MISSED
        elif lines_out != case.lines_out:
            figure, verdict = f"{peak} ({lines_out} lines out, not {case.lines_out})", MISSED
        else:
            figure, verdict = str(peak), HELD if peak <= forms.MEMORY_LIMIT_KIB else MISSED
        options = f" (vtdate {shlex.join(command[1:])})" if command[1:] else ""
        rows.append([case.name + options, figure, f"<= {forms.MEMORY_LIMIT_KIB}", verdict])
    print("vtdate's peak resident memory (/usr/bin/time), where a program that kept lines would grow:\n")
    print(markdown(["vtdate's input", "peak resident (KiB)", "target", "verdict"], rows) + "\n")
    return [(f"peak resident on {row[0]}", row[-1]) for row in rows]


def selected(all_forms, keys):
    known = [form.key for form in all_forms]
    unknown = [key for key in keys or [] if key not in known]
    if unknown:
        raise EBench(f"no form {', '.join(unknown)}; the forms are {', '.join(known)}")
    return [form for form in all_forms if keys is None or form.key in keys]


def count_instructions(chosen, dates, options):
    """--instructions: each form's instructions a line; returns the exit code."""
    right = True
    for form in chosen:
        tools = write_inputs(form, dates, options.work)
        try:
            right = instructions.table(form, tools, (options.vtdate, options.floor), options.work) and right
        except RuntimeError as error:
            raise EBench(f"{form.key}: {error}")
    overall = HELD if right else MISSED
    print(f"outputs: {'every output as expected' if right else 'one DIFFERS'}: {overall}")
    return EXIT_CODES[overall]


def measure(chosen, dates, options):
    """SESSIONS whole runs, one after another; returns the verdicts."""
    tools = {form.key: write_inputs(form, dates, options.work) for form in chosen}
    form_runs = {form.key: [] for form in chosen}
    for session in range(options.sessions):
        print(f"Run {session + 1} of {options.sessions}, from {time.strftime('%H:%M:%S UTC', time.gmtime())}:\n")
        for form in chosen:
            if form_runs[form.key] is not None:
                run = run_form(form, tools[form.key], options.runs, options.lines)
                form_runs[form.key] = None if run is None else form_runs[form.key] + [run]
    verdicts = runs_table([(form, form_runs[form.key]) for form in chosen])
    memory = [(case, form.tools[0].command) for form in chosen if form_runs[form.key] for case in form.memory]
    return verdicts + (memory_table(memory, options.work) if memory else [])


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--vtdate", required=True)
    parser.add_argument("--floor", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--lines", type=int, default=1000000)
    parser.add_argument("--runs", type=int, default=11, help="turns of every tool in a run")
    parser.add_argument("--sessions", type=int, default=MIN_SESSIONS, help="whole runs, one after another")
    parser.add_argument("--forms", type=lambda text: text.split(","), help="only these forms (default: all)")
    parser.add_argument("--instructions", action="store_true",
                        help="count instructions a line under callgrind instead of timing")
    options = parser.parse_args()
    if options.lines < forms.SAMPLE_SHARE or options.runs < 1 or options.sessions < 1:
        sys.exit("measure.py: --lines must be at least 10, --runs and --sessions at least 1")
    os.makedirs(options.work, exist_ok=True)
    dates = forms.random_dates(options.lines, SEED)

    try:
        chosen = selected(forms.forms(options.vtdate, options.floor, options.lines, options.work), options.forms)
        if options.instructions:
            return count_instructions(chosen, dates, options)
        verdicts = measure(chosen, dates, options)
    except EBench as error:
        print(f"measure.py: {error}", file=sys.stderr)
        return EXIT_ERROR
    overall = worst(verdict for _, verdict in verdicts)
    print(f"verdict: {overall}")
    return EXIT_CODES[overall]


if __name__ == "__main__":
    sys.exit(main())
