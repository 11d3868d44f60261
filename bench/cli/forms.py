"""What the vtdate benchmark measures (measure.py runs it).

A form is one kind of input file: how a date is written as an input line,
the line vtdate must answer for it, vtdate's options, the peers that convert
the same file (each a command reading standard input), how their output is
made comparable with vtdate's, and the ratios of their times: the targets
vtdate is held to on it, and figures shown beside them.
Adding a form is adding one Form to forms() below.

The figures are CPU time (user + system) per input line: on a shared
machine wall time includes waiting for a core. A ratio is taken between
two tools' figures of the same turn (the tools of a form run one after the
other in each turn); a target is judged by the median of those ratios and
its 95% interval.
"""
import re
import shlex
from dataclasses import dataclass
from typing import Callable, Optional

from day_of_year import day_of_year

# Peers that take microseconds a line run on the first tenth of the lines
# only, as many times as the others: their figures are per line like all.
SAMPLE_SHARE = 10

AT_MOST, AT_LEAST = "at most", "at least"

# How a peer's output is checked: equal to the expected output byte for
# byte, or equal after the form's normaliser (applied to both sides).
EXACT, NORMALISED = "identical", "identical once normalised"


@dataclass(frozen=True)
class Peer:
    key: str                      # what targets name it by
    name: str                     # what the table calls it
    command: list
    check: Optional[str] = NORMALISED   # None: it does not convert (cat)
    # Its own input line for a date, where it cannot read the form's line.
    line: Optional[Callable] = None
    sample: bool = False          # on the first 1/SAMPLE_SHARE of the lines


@dataclass(frozen=True)
class Ratio:
    """CPU time of one tool over another's, in the same turn: a target when
    it has a limit, a figure shown beside the table when not."""
    tool: str                     # "vtdate" or a peer's key
    over: str
    kind: Optional[str] = None    # AT_MOST or AT_LEAST
    limit: Optional[float] = None

    def says(self):
        target = f", target {self.kind} {self.limit:g}" if self.kind else ", no target"
        return f"{self.tool} / {self.over} in CPU time{target}"


@dataclass(frozen=True)
class Form:
    key: str                      # the input file's name
    name: str
    line: Callable                # the input line for a date
    expected: Callable            # vtdate's answer for it
    vtdate: list                  # vtdate's options
    peers: list
    ratios: list
    normalise: Callable = lambda output: output


@dataclass(frozen=True)
class MemoryCase:
    name: str
    feed: str                     # a shell pipeline that writes vtdate's input
    drain: str                    # a shell pipeline that reads vtdate's output
    # The lines that reach the end of the drain: all was read (and, where
    # the drain ends in a grep for the line vtdate must write, written right).
    lines_out: int
    exits: tuple                  # the exit codes vtdate may give (141: SIGPIPE)
    options: tuple = ()           # vtdate's options


# Where a program may have the most room to grow: nothing in vtdate keeps a
# line, so none of these may take more than this.
MEMORY_LIMIT_KIB = 8192

LEADING_ZEROS = re.compile(rb"^0+(?=\d)", re.MULTILINE)


def without_leading_zeros(output):
    """dconv and GNU date write the day of the year as three digits."""
    return LEADING_ZEROS.sub(b"", output)


def bare_ordinal(d):
    return f"{d.year:04d}{day_of_year(d):03d}"


def iso_ordinal(d):
    return f"{d.year:04d}-{day_of_year(d):03d}"


def iso_calendar(d):
    return f"{d.year:04d}-{d.month:02d}-{d.day:02d}"


# A line of an export: a six-digit number, the date, a text.
def csv_line(d, date):
    return f"{d.toordinal()},{date},item {d.toordinal() % 1000}"


CSV_OPTIONS = ["--iso", "--field", "2", "--delimiter", ","]


def forms(vtdate, floor, python_peer):
    """The forms, given vtdate's and the floor's paths and the Python peer's command."""
    cat = Peer("cat", "cat (same bytes in and out)", ["cat"], check=None)
    # Python's datetime in a loop: what a script would do.
    python = Peer("python", "Python datetime", python_peer, check=EXACT, sample=True)
    return [
        Form(
            key="calendar",
            name="YYYYMMDD -> day of the year",
            line=lambda d: f"{d.year:04d}{d.month:02d}{d.day:02d}",
            expected=lambda d: str(day_of_year(d)),
            vtdate=[],
            peers=[
                Peer("floor", "floor (one read, one write a block)", [floor], check=EXACT),
                cat,
                Peer("dconv", "dateutils.dconv -i %Y%m%d -f %j",
                     ["dateutils.dconv", "-i", "%Y%m%d", "-f", "%j"]),
                Peer("date", "GNU date -f - +%j", ["date", "-f", "-", "+%j"], sample=True),
                python,
            ],
            ratios=[Ratio("vtdate", "floor", AT_MOST, 2), Ratio("date", "vtdate", AT_LEAST, 150),
                    Ratio("dconv", "vtdate")],
            normalise=without_leading_zeros,
        ),
        Form(
            key="ordinal",
            name="YYYYDDD -> YYYY/MM/DD",
            line=lambda d: f"{d.year:04d}{day_of_year(d):03d}",
            expected=lambda d: f"{d.year:04d}/{d.month:02d}/{d.day:02d}",
            vtdate=[],
            peers=[
                Peer("floor", "floor (one read, one write a block)", [floor], check=EXACT),
                cat,
                Peer("dconv", "dateutils.dconv -i %Y%j -f %Y/%m/%d",
                     ["dateutils.dconv", "-i", "%Y%j", "-f", "%Y/%m/%d"]),
                # The nearest to YYYYDDD that GNU date reads.
                Peer("date", 'GNU date -f - +%Y/%m/%d on "1999-01-01 +364 days"',
                     ["date", "-f", "-", "+%Y/%m/%d"],
                     line=lambda d: f"{d.year:04d}-01-01 +{day_of_year(d) - 1} days", sample=True),
                python,
            ],
            ratios=[Ratio("vtdate", "floor", AT_MOST, 2), Ratio("date", "vtdate", AT_LEAST, 150),
                    Ratio("dconv", "vtdate")],
        ),
        Form(
            key="iso-ordinal",
            name="YYYY-DDD -> YYYY-MM-DD",
            line=iso_ordinal,
            expected=iso_calendar,
            vtdate=["--iso"],
            peers=[
                # The separator's cost: the same release vtdate, the same
                # dates and results, the entries written without it.
                Peer("bare", "vtdate --iso on the same dates as YYYYDDD", [vtdate, "--iso"], check=EXACT,
                     line=bare_ordinal),
                cat,
                Peer("dconv", "dateutils.dconv -i %Y-%j -f %F", ["dateutils.dconv", "-i", "%Y-%j", "-f", "%F"],
                     check=EXACT),
            ],
            ratios=[Ratio("vtdate", "bare", AT_MOST, 1.25), Ratio("dconv", "vtdate", AT_LEAST, 5)],
        ),
        Form(
            key="csv-field",
            name="CSV lines (number,YYYY-DDD,text) -> field 2 as YYYY-MM-DD",
            line=lambda d: csv_line(d, iso_ordinal(d)),
            expected=lambda d: csv_line(d, iso_calendar(d)),
            vtdate=CSV_OPTIONS,
            peers=[
                cat,
                # -S converts every date of the form in the line and passes
                # the rest through: here only field 2 holds one.
                Peer("dconv", "dateutils.dconv -S -i %Y-%j -f %F",
                     ["dateutils.dconv", "-S", "-i", "%Y-%j", "-f", "%F"], check=EXACT),
            ],
            ratios=[Ratio("dconv", "vtdate", AT_LEAST, 5)],
        ),
    ]


GIGABYTE_OF_SEVENS = "head -c 1000000000 /dev/zero | tr '\\0' 7"


def memory_cases(calendar_file, lines):
    field_mode = " ".join(CSV_OPTIONS)
    return [
        # Refused, with a message: exit code 1 and an empty line.
        MemoryCase("a 1 GB line", GIGABYTE_OF_SEVENS, "cat", 1, (1,)),
        MemoryCase(f"{10 * lines} lines", f"for i in 1 2 3 4 5 6 7 8 9 10; do cat {shlex.quote(calendar_file)}; done",
                   "cat", 10 * lines, (0,)),
        MemoryCase("yes 1999365 | vtdate | head -3", "yes 1999365", "head -3", 3, (0, 141)),
        # Field mode holds only the field: a 1 GB field before it streams
        # through, and the date after it is converted.
        MemoryCase(f"a 1 GB line: field 1 of 1 GB, 2026-351 in field 2 (vtdate {field_mode})",
                   f"{{ {GIGABYTE_OF_SEVENS}; printf ',2026-351,item 42\\n'; }}",
                   "tr -s 7 | grep -Fx '7,2026-12-17,item 42'", 1, (0,), tuple(CSV_OPTIONS)),
        # A 1 GB field is refused as it streams past, and written unchanged.
        MemoryCase(f"a 1 GB line: field 2 of 1 GB, refused (vtdate {field_mode})",
                   f"{{ printf '123456,'; {GIGABYTE_OF_SEVENS}; printf ',item 42\\n'; }}",
                   "tr -s 7 | grep -Fx '123456,7,item 42'", 1, (1,), tuple(CSV_OPTIONS)),
    ]
