"""vtdate's instructions a line, counted by valgrind's callgrind: figures that
repeat to the instruction, for telling apart two builds whose times overlap
(measure.py --instructions; docs/benchmarks.md).

Each of our programs in a form (vtdate as the form runs it, the same vtdate
on the form's other inputs, the floor) runs once on its input and once on an
empty input; what it takes a line is the difference over the lines. cat,
dconv and GNU date are not counted: what they spend is in the kernel or is
not ours to tell apart.
"""
import shutil
import subprocess

from verdict_rule import markdown, number

VALGRIND = ["valgrind", "--tool=callgrind"]


def per_line(total, at_start, lines):
    """What a line takes beyond starting and ending the process."""
    return (total - at_start) / lines


def callgrind_total(command, source, output, report):
    """The instructions that command runs, reading source and writing output."""
    with open(source, "rb") as stdin, open(output, "wb") as stdout:
        done = subprocess.run([*VALGRIND, f"--callgrind-out-file={report}", *command], stdin=stdin, stdout=stdout,
                              stderr=subprocess.PIPE, text=True, check=False)
    if done.returncode != 0:
        said = done.stderr.strip().splitlines()[-1:] or [""]
        raise RuntimeError(f"{command[0]} gave exit code {done.returncode} under callgrind: {said[0]}")
    with open(report) as file:
        for line in file:
            if line.startswith("totals:"):
                return int(line.split()[1])
    raise RuntimeError(f"callgrind wrote no totals for {command[0]}")


def table(form, tools, ours, work):
    """Prints the instructions a line of the form's tools that are ours;
    returns whether every output was as expected."""
    if shutil.which(VALGRIND[0]) is None:
        raise RuntimeError("valgrind is missing (Debian package valgrind)")
    report = f"{work}/callgrind.out"
    rows, right = [], True
    counted = [tool for tool in tools if tool.command[0] in ours]
    figures = []
    for tool in counted:
        total = callgrind_total(tool.command, tool.source, tool.output, report)
        at_start = callgrind_total(tool.command, "/dev/null", f"{work}/empty.out", report)
        figures.append(per_line(total, at_start, len(tool.dates)))
        check = tool.output_check(form)
        right = right and check != "DIFFERS"
        rows.append([tool.name, len(tool.dates), total, at_start, number(figures[-1]),
                     number(figures[-1] / figures[0]), check])
    print(f"{form.name}: instructions under callgrind, once each:\n")
    print(markdown(["tool", "lines", "instructions", "on an empty input", "a line", "x vtdate", "output"], rows) + "\n")
    return right

