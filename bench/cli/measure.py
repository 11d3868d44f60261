#!/usr/bin/env python3
"""Runs the vtdate benchmark (bench-vtdate.sh builds the programs and calls it).

  measure.py --vtdate PATH --floor PATH --work DIR [--lines N] [--runs N]

For each form of forms.py: writes the input file of N random dates and the
output vtdate must give, runs vtdate and every peer once to warm up, then
RUNS turns of one run each, the tool that starts a turn moving on every
time. Each run reads the file on standard input and writes a file; its CPU
time (user + system, from the kernel's accounting of the child) and wall
time are kept. Then vtdate's peak resident memory where a program that kept
lines would grow (/usr/bin/time: it forks from a small process, while a
child of Python counts Python's own pages in its peak).

Each figure is the median over the turns with its 95% interval, the k-th
smallest to the k-th largest value (as bench/driver/Statistics.cpp: k from
the binomial distribution, nothing assumed about how the runs scatter). A
target is a ratio of two tools in the same turn: held when the whole
interval of those ratios lies within it, MISSED when wholly beyond, not
settled otherwise. Memory and outputs are exact: held or MISSED; a figure
that could not be taken is MISSED.

Exit code: 0 when every target held, 2 when one was missed, 3 when none was
missed but one is not settled; 1 on error.
"""
import argparse
import math
import os
import shlex
import subprocess
import sys
import time

import day_of_year
import forms

SEED = 1999
EXIT_HELD, EXIT_ERROR, EXIT_MISSED, EXIT_NOT_SETTLED = 0, 1, 2, 3
HELD, NOT_SETTLED, MISSED = "held", "not settled: run longer", "MISSED"
CONCERN = [HELD, NOT_SETTLED, MISSED]
CONFIDENCE = 0.95


class EBench(Exception):
    pass


def estimate(values):
    """The median and its distribution-free 95% interval (None with five values or fewer)."""
    values = sorted(values)
    n = len(values)
    median = values[n // 2] if n % 2 else (values[n // 2 - 1] + values[n // 2]) / 2
    tail = (1 - CONFIDENCE) / 2
    at_most, k = 0.0, 0
    for i in range(n // 2):
        at_most += math.comb(n, i) / 2**n
        if at_most > tail:
            break
        k = i + 1
    return median, (values[k - 1], values[n - k]) if k else None


def judge(interval, kind, limit):
    if interval is None:
        return NOT_SETTLED
    low, high = interval
    if kind == forms.AT_MOST:
        return HELD if high <= limit else MISSED if low > limit else NOT_SETTLED
    return HELD if low >= limit else MISSED if high < limit else NOT_SETTLED


def number(value):
    return f"{value:.2f}" if abs(value) < 10 else f"{value:.1f}"


def with_interval(values):
    median, interval = estimate(values)
    if interval is None:
        return f"{number(median)} [too few runs]"
    return f"{number(median)} [{number(interval[0])}, {number(interval[1])}]"


def markdown(header, rows):
    rows = [[str(cell).replace("|", "\\|") for cell in row] for row in rows]
    widths = [max(len(str(row[i])) for row in [header] + rows) for i in range(len(header))]
    line = lambda cells: "| " + " | ".join(str(c).ljust(w) for c, w in zip(cells, widths)) + " |"
    return "\n".join([line(header), line(["-" * w for w in widths])] + [line(row) for row in rows])


class TTool:
    """One command of a form, its input and the figures of its runs."""

    def __init__(self, key, name, command, source, lines, output):
        self.key, self.name, self.command = key, name, command
        self.source, self.lines, self.output = source, lines, output
        self.cpu, self.wall = [], []   # nanoseconds per line, one per run

    def run(self):
        with open(self.source, "rb") as stdin, open(self.output, "wb") as stdout:
            start = time.perf_counter()
            try:
                process = subprocess.Popen(self.command, stdin=stdin, stdout=stdout)
            except OSError as error:
                raise EBench(f"{self.name}: cannot start {self.command[0]}: {error.strerror}")
            _, status, usage = os.wait4(process.pid, 0)
            wall = time.perf_counter() - start
        if os.waitstatus_to_exitcode(status) != 0:
            raise EBench(f"{self.name} failed (exit code {os.waitstatus_to_exitcode(status)})")
        return (usage.ru_utime + usage.ru_stime) * 1e9 / self.lines, wall * 1e9 / self.lines


def write_lines(path, texts):
    with open(path, "w") as file:
        file.write("\n".join(texts) + "\n")


def prepare(form, work, lines, dates, vtdate):
    """The tools of a form, each with its input file written."""
    sample = max(1, lines // forms.SAMPLE_SHARE)
    source = f"{work}/{form.key}-{lines}.txt"
    write_lines(source, (form.line(d) for d in dates))
    write_lines(f"{work}/{form.key}.expected", (form.expected(d) for d in dates))
    tools = [TTool("vtdate", "vtdate (release)", [vtdate] + form.vtdate, source, lines, f"{work}/vtdate.out")]
    for peer in form.peers:
        count = sample if peer.sample else lines
        input_file = source
        if peer.line or peer.sample:
            input_file = f"{work}/{form.key}-{count}.{peer.key}.txt"
            write_lines(input_file, ((peer.line or form.line)(d) for d in dates[:count]))
        tools.append(TTool(peer.key, peer.name, peer.command, input_file, count, f"{work}/{peer.key}.out"))
    return source, tools


def check_output(form, tool, work, check):
    """Whether the tool's output is the expected one (for its lines)."""
    if check is None:
        return "-"
    with open(f"{work}/{form.key}.expected", "rb") as file:
        expected = b"".join(file.readline() for _ in range(tool.lines))
    with open(tool.output, "rb") as file:
        output = file.read()
    if output == expected:
        return "identical"
    if check == forms.NORMALISED and form.normalise(output) == form.normalise(expected):
        return "identical once normalised"
    return "DIFFERS"


def run_form(form, work, lines, runs, dates, vtdate):
    source, tools = prepare(form, work, lines, dates, vtdate)
    for tool in tools:
        tool.run()   # the binaries and the file in the cache
    for turn in range(runs):
        for place in range(len(tools)):
            tool = tools[(turn + place) % len(tools)]
            cpu, wall = tool.run()
            tool.cpu.append(cpu)
            tool.wall.append(wall)
        print(f"{form.key}: turn {turn + 1} of {runs}", file=sys.stderr)

    by_key = {tool.key: tool for tool in tools}
    names = {tool.key: tool.name for tool in tools}
    checks = {"vtdate": check_output(form, by_key["vtdate"], work, forms.EXACT)}
    checks.update({peer.key: check_output(form, by_key[peer.key], work, peer.check) for peer in form.peers})
    base = by_key["vtdate"]

    rows = []
    for tool in tools:
        over = lambda series: [a / b for a, b in zip(series(tool), series(base))]
        rows.append([tool.name, f"{tool.lines}", number(estimate(tool.wall)[0]), with_interval(tool.cpu),
                     number(estimate(over(lambda t: t.wall))[0]), with_interval(over(lambda t: t.cpu)),
                     checks[tool.key]])
    table = markdown(["tool", "lines", "ns/line", "CPU ns/line", "x vtdate", "CPU x vtdate", "output"], rows)

    verdicts, figures = [], []
    for ratio in form.ratios:
        values = [a / b for a, b in zip(by_key[ratio.tool].cpu, by_key[ratio.over].cpu)]
        what = f"{ratio.says()}: {with_interval(values)}"
        if ratio.kind:
            verdicts.append((what, judge(estimate(values)[1], ratio.kind, ratio.limit)))
        else:
            figures.append(what)
    wrong = [names[key] for key, check in checks.items() if check == "DIFFERS"]
    verdicts += [(f"the output of {name} differs from the expected", MISSED) for name in wrong]
    if not wrong:
        verdicts.append(("every converter's output as expected", HELD))
    title = f"{lines} {form.name} lines ({os.path.getsize(source) / 1e6:.1f} MB)"
    sampled = [peer.key for peer in form.peers if peer.sample]
    if sampled:
        title += (f"; {' and '.join(sampled)} on the first {by_key[sampled[0]].lines} of them (too slow for all"
                  " at every run), as many times as the others")
    return title, table, figures, verdicts


def peak_memory(case, vtdate, work):
    """vtdate's peak resident KiB, its exit code and the lines that came
    through; the peak None where it was not measured."""
    report = f"{work}/rss.txt"
    for stale in (report, report + ".exit"):
        if os.path.exists(stale):
            os.remove(stale)
    command = shlex.join([vtdate, *case.options])
    timed = f"/usr/bin/time -f %M -o {shlex.quote(report)} {command} 2>/dev/null"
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


def run_memory(vtdate, work, lines):
    rows, verdicts = [], []
    for case in forms.memory_cases(f"{work}/calendar-{lines}.txt", lines):
        peak, code, lines_out = peak_memory(case, vtdate, work)
        if peak is None:
            figure, verdict = "not measured", MISSED
        elif code not in case.exits:
            figure, verdict = f"{peak} (exit code {code}, not {' or '.join(map(str, case.exits))})", MISSED
        elif lines_out != case.lines_out:
            figure, verdict = f"{peak} ({lines_out} lines out, not {case.lines_out})", MISSED
        else:
            figure, verdict = str(peak), HELD if peak <= forms.MEMORY_LIMIT_KIB else MISSED
        rows.append([case.name, figure, f"<= {forms.MEMORY_LIMIT_KIB}", verdict])
        verdicts.append((f"peak resident on {case.name}", verdict))
    return markdown(["vtdate's input", "peak resident (KiB)", "target", "verdict"], rows), verdicts


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--vtdate", required=True)
    parser.add_argument("--floor", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--lines", type=int, default=1000000)
    parser.add_argument("--runs", type=int, default=31)
    options = parser.parse_args()
    if options.lines < forms.SAMPLE_SHARE or options.runs < 1:
        sys.exit("measure.py: --lines must be at least 10 and --runs at least 1")
    os.makedirs(options.work, exist_ok=True)
    python_peer = [sys.executable, os.path.join(os.path.dirname(os.path.abspath(__file__)), "day_of_year.py"),
                   "convert"]
    dates = day_of_year.random_dates(options.lines, SEED)

    verdicts = []
    try:
        for form in forms.forms(options.vtdate, options.floor, python_peer):
            title, table, figures, form_verdicts = run_form(form, options.work, options.lines, options.runs,
                                                            dates, options.vtdate)
            print(f"{title}. Per line, the median [95% interval] over {options.runs} turns, every tool once a"
                  " turn:\n")
            print(table + "\n")
            for what, verdict in form_verdicts:
                print(f"{form.key}: {what}: {verdict}")
            for what in figures:
                print(f"{form.key}: {what}")
            print()
            verdicts += form_verdicts
        table, memory_verdicts = run_memory(options.vtdate, options.work, options.lines)
    except EBench as error:
        print(f"measure.py: {error}", file=sys.stderr)
        return EXIT_ERROR
    print("vtdate's peak resident memory (/usr/bin/time), where a program that kept lines would grow:\n")
    print(table + "\n")
    verdicts += memory_verdicts
    worst = max((verdict for _, verdict in verdicts), key=CONCERN.index)
    print(f"verdict: {worst}")
    return {HELD: EXIT_HELD, MISSED: EXIT_MISSED, NOT_SETTLED: EXIT_NOT_SETTLED}[worst]


if __name__ == "__main__":
    sys.exit(main())
