"""What the vtdate benchmark measures, as rows of data (measure.py runs them).

A form is one kind of input file: the line for a date, the line vtdate must
answer, the tools that convert the same dates (vtdate first), the ratios of
their CPU times, and vtdate's peak memory on inputs where a program keeping
lines would grow. Adding a form is adding one Form to forms() below.
"""
import datetime
import os
import random
import re
import shlex
import sys
from dataclasses import dataclass
from typing import Callable, Optional

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))   # bench/verdict_rule.py
from verdict_rule import AT_LEAST, AT_MOST

# Peers that take microseconds a line run on the first tenth of the lines
# only, as many times as the others: their figures are per line like all.
SAMPLE_SHARE = 10

# How a tool's output is checked: equal to the expected lines byte for byte,
# or equal after the form's normaliser (applied to both sides); None: it
# does not convert (cat).
EXACT, NORMALISED = "identical", "identical once normalised"

# Nothing in vtdate keeps a line, so no input may make it hold more.
MEMORY_LIMIT_KIB = 8192


@dataclass(frozen=True)
class Tool:
    key: str                      # what the ratios name it by
    name: str                     # what the table calls it
    command: list
    check: Optional[str] = NORMALISED
    line: Optional[Callable] = None   # its own input line for a date
    sample: bool = False          # on the first 1/SAMPLE_SHARE of the lines


@dataclass(frozen=True)
class Ratio:
    """CPU time of one tool over another's in the same turn."""
    tool: str
    over: str
    kind: str                     # AT_MOST or AT_LEAST
    limit: float

    def says(self):
        return f"{self.tool} / {self.over} in CPU time, target {self.kind} {self.limit:g}"


@dataclass(frozen=True)
class Beyond:
    """CPU time of one tool beyond another's, over the same of two more, in
    the same turn: what a tool spends beyond moving its bytes. Shown, no
    target."""
    tool: str
    floor: str
    over: str
    over_floor: str

    def keys(self):
        return self.tool, self.floor, self.over, self.over_floor

    def says(self):
        return f"({self.tool} - {self.floor}) / ({self.over} - {self.over_floor}) in CPU time, shown"


@dataclass(frozen=True)
class MemoryCase:
    name: str
    feed: str                     # a shell pipeline that writes vtdate's input
    drain: str                    # a shell pipeline that reads vtdate's output
    # The lines that reach the end of the drain: all was read (and, where
    # the drain ends in a grep for the line vtdate must write, written right).
    lines_out: int
    exits: tuple                  # the exit codes vtdate, with its form's options, may give (141: SIGPIPE)


@dataclass(frozen=True)
class Form:
    key: str                      # the input file's name, and what --forms selects
    name: str
    line: Callable                # the input line for a date
    expected: Callable            # vtdate's answer for it
    tools: list                   # vtdate first
    ratios: list
    normalise: Callable = lambda output: output
    memory: tuple = ()
    shown: tuple = ()             # Beyond figures


def random_dates(count, seed):
    """count dates of the years 1900 to 2099, the same for a seed every time."""
    rng = random.Random(seed)
    first, last = datetime.date(1900, 1, 1).toordinal(), datetime.date(2099, 12, 31).toordinal()
    return [datetime.date.fromordinal(rng.randint(first, last)) for _ in range(count)]


def day_of_year(d):
    return d.timetuple().tm_yday


def without_leading_zeros(output):
    """dconv and GNU date write the day of the year as three digits."""
    return re.sub(rb"^0+(?=\d)", b"", output, flags=re.MULTILINE)


def without_time(output):
    return re.sub(rb"T.*", b"", output)


# A date as a text in each form (the years are 1900 to 2099: four digits).
bare_ordinal = "{:%Y%j}".format
iso_ordinal = "{:%Y-%j}".format
iso_calendar = "{:%Y-%m-%d}".format
slashed_calendar = "{:%Y/%m/%d}".format


def week_date(d):
    year, week, weekday = d.isocalendar()
    return f"{year:04d}-W{week:02d}-{weekday}"


def read_right_by_dconv(d):
    """The day itself, or a week earlier where dconv would misread its week
    date. dconv 0.4.10 reads a day of week 52 that lies in the next calendar
    year (2016-W52-7, 2017-01-01) as that day of the week-year's own January
    (2016-01-01): one or two days in about five years, and in no stretch of
    years longer than six is it exact. The same weekday of week 51 is read
    right, and keeps the dates as many and as spread as the other forms'."""
    year, week, _ = d.isocalendar()
    return d - datetime.timedelta(days=7) if week == 52 and year != d.year else d


# A time of day that varies with the date: the inputs need no other source.
def clock(d):
    n = d.toordinal()
    return f"{n * 7 % 24:02d}:{n * 13 % 60:02d}:{n * 17 % 60:02d}"


def date_time(d, date):
    """Whole seconds, never 60: dconv reads no fraction and no leap second."""
    return f"{date}T{clock(d)}Z"


def excel_serial(d):
    """Excel's 1900 date system counts a 1900-02-29 that never was."""
    day_zero = datetime.date(1899, 12, 31 if d < datetime.date(1900, 3, 1) else 30)
    return str((d - day_zero).days)


# A line of an export: a six-digit number, the date, a text.
def csv_line(d, date):
    return f"{d.toordinal()},{date},item {d.toordinal() % 1000}"


# A syslog-like line of about 70 bytes; no text but the date reads as one.
HOSTS, APPS = ["web", "db", "mail", "cache"], ["cron", "sshd", "backupd", "nginx"]
WORDS = ["session opened for user admin", "nightly job finished without errors", "connection closed by remote peer",
         "disk usage checked on every mounted volume"]


def log_line(d, date):
    n = d.toordinal()
    return f"{date} {clock(d)} {HOSTS[n % 4]}{n % 10:02d} {APPS[n // 4 % 4]}[{n % 30000 + 1000}]: {WORDS[n // 16 % 4]}"


CSV_OPTIONS = ("--iso", "--field", "2", "--delimiter", ",")
TEXT_OPTIONS = ("--in-text", "--iso")
GIGABYTE_OF_SEVENS = "head -c 1000000000 /dev/zero | tr '\\0' 7"


def input_file(work, key, lines):
    return f"{work}/{key}-{lines}.txt"


def forms(vtdate, floor, lines, work):
    """The forms, given the programs' paths, the count of lines and the folder of the input files."""
    def vt(options, key="vtdate", name=None, line=None, check=EXACT):
        name = name or " ".join(["vtdate", *options, "(release)"])
        return Tool(key, name, [vtdate, *options], check, line)

    def dconv(*options, check=NORMALISED):
        return Tool("dconv", " ".join(["dateutils.dconv", *options]), ["dateutils.dconv", *options], check)

    cat = Tool("cat", "cat (same bytes in and out)", ["cat"], check=None)
    ten_copies = f"for i in 1 2 3 4 5 6 7 8 9 10; do cat {shlex.quote(input_file(work, 'calendar', lines))}; done"

    def bare_form(key, name, line, expected, dconv_tool, date_tool, **extra):
        return Form(key, name, line, expected,
                    [vt([]), Tool("floor", "floor (one read, tables, one write)", [floor], EXACT), cat, dconv_tool,
                     date_tool],
                    # dconv over vtdate, with no target, is the table's own column.
                    [Ratio("vtdate", "floor", AT_MOST, 2), Ratio("date", "vtdate", AT_LEAST, 100)], **extra)

    def in_line(key, name, text, options, memory=(), written=iso_ordinal, read_as="%Y-%j", day=lambda d: d):
        # A date within a line: dconv -S converts every date of the form read_as
        # and passes every other byte through, and only the one reads as one.
        return Form(key, name, lambda d: text(day(d), written(day(d))), lambda d: text(day(d), iso_calendar(day(d))),
                    [vt(options), cat, dconv("-S", "-i", read_as, "-f", "%F", check=EXACT)],
                    [Ratio("dconv", "vtdate", AT_LEAST, 5), Ratio("vtdate", "cat", AT_MOST, 2)], memory=memory)

    def in_line_week(key, name, text, options):
        return in_line(key, name, text, options, written=week_date, read_as="%G-W%V-%u", day=read_right_by_dconv)

    return [
        bare_form("calendar", "YYYYMMDD -> day of the year", lambda d: f"{d:%Y%m%d}", lambda d: str(day_of_year(d)),
                  dconv("-i", "%Y%m%d", "-f", "%j"),
                  Tool("date", "GNU date -f - +%j", ["date", "-f", "-", "+%j"], sample=True),
                  normalise=without_leading_zeros, memory=(
                      # Refused, with a message: exit code 1 and an empty line.
                      MemoryCase("a 1 GB line", GIGABYTE_OF_SEVENS, "cat", 1, (1,)),
                      MemoryCase(f"{10 * lines} lines", ten_copies, "cat", 10 * lines, (0,)),
                      MemoryCase("yes 1999365 | vtdate | head -3", "yes 1999365", "head -3", 3, (0, 141)))),
        bare_form("ordinal", "YYYYDDD -> YYYY/MM/DD", bare_ordinal, slashed_calendar,
                  dconv("-i", "%Y%j", "-f", "%Y/%m/%d"),
                  # The nearest to YYYYDDD that GNU date reads.
                  Tool("date", 'GNU date -f - +%Y/%m/%d on "1999-01-01 +364 days"', ["date", "-f", "-", "+%Y/%m/%d"],
                       line=lambda d: f"{d.year:04d}-01-01 +{day_of_year(d) - 1} days", sample=True)),
        # The separator's cost: the same dates and results without it.
        Form("iso-ordinal", "YYYY-DDD -> YYYY-MM-DD", iso_ordinal, iso_calendar,
             [vt(["--iso"]), vt(["--iso"], "bare", "vtdate --iso on the same dates as YYYYDDD", bare_ordinal), cat,
              dconv("-i", "%Y-%j", "-f", "%F", check=EXACT)],
             [Ratio("vtdate", "bare", AT_MOST, 1.25), Ratio("dconv", "vtdate", AT_LEAST, 5)]),
        in_line("csv-field", "CSV lines (number,YYYY-DDD,text) -> field 2 as YYYY-MM-DD", csv_line, CSV_OPTIONS, (
            # Only the field is held: a 1 GB field before it streams through
            # and the date after it is converted; a 1 GB field 2 is refused
            # as it streams past, and written unchanged.
            MemoryCase("a 1 GB line: field 1 of 1 GB, 2026-351 in field 2",
                       f"{{ {GIGABYTE_OF_SEVENS}; printf ',2026-351,item 42\\n'; }}",
                       "tr -s 7 | grep -Fx '7,2026-12-17,item 42'", 1, (0,)),
            MemoryCase("a 1 GB line: field 2 of 1 GB, refused",
                       f"{{ printf '123456,'; {GIGABYTE_OF_SEVENS}; printf ',item 42\\n'; }}",
                       "tr -s 7 | grep -Fx '123456,7,item 42'", 1, (1,)))),
        in_line("text-log", "log lines (YYYY-DDD hh:mm:ss host app[pid]: words) -> the date as YYYY-MM-DD", log_line,
                TEXT_OPTIONS, (MemoryCase("a 1 GB line of text, 2026-351 at its end",
                                          f"{{ {GIGABYTE_OF_SEVENS}; printf ' 2026-351 done\\n'; }}",
                                          "tr -s 7 | grep -Fx '7 2026-12-17 done'", 1, (0,)),)),
        # The time of day's cost, shown: the same dates without it.
        Form("date-time", "YYYY-DDDThh:mm:ssZ -> YYYY-MM-DDThh:mm:ssZ",
             lambda d: date_time(d, iso_ordinal(d)), lambda d: date_time(d, iso_calendar(d)),
             [vt(["--iso"]), vt(["--iso"], "date-only", "vtdate --iso on the same dates as YYYY-DDD", iso_ordinal,
                                NORMALISED),
              # What moving the longer lines costs alone: cat's own ratio
              # of the two inputs, beside vtdate's.
              cat, Tool("cat-date-only", "cat on the same dates as YYYY-DDD", ["cat"], check=None, line=iso_ordinal),
              dconv("-i", "%Y-%jT%TZ", "-f", "%FT%TZ", check=EXACT)],
             [Ratio("dconv", "vtdate", AT_LEAST, 5)], normalise=without_time,
             shown=(Beyond("vtdate", "cat", "date-only", "cat-date-only"),)),
        Form("excel", "Excel 1900-system serials -> YYYY/MM/DD", excel_serial, slashed_calendar,
             [vt(["--count", "excel"]), vt([], "bare", "vtdate on the same dates as YYYYDDD", bare_ordinal)],
             [Ratio("vtdate", "bare", AT_MOST, 1.25)]),
        Form("week", "YYYY-Www-D -> YYYY-MM-DD", lambda d: week_date(read_right_by_dconv(d)),
             lambda d: iso_calendar(read_right_by_dconv(d)),
             [vt(["--iso"]), cat, dconv("-i", "%G-W%V-%u", "-f", "%F", check=EXACT)],
             [Ratio("dconv", "vtdate", AT_LEAST, 5)]),
        # dconv writes every week date right: all the dates, as they are.
        Form("to-week", "YYYY-MM-DD -> YYYY-Www-D", iso_calendar, week_date,
             [vt(["--to", "week"]), cat, dconv("-i", "%F", "-f", "%G-W%V-%u", check=EXACT)],
             [Ratio("dconv", "vtdate", AT_LEAST, 5)]),
        in_line_week("csv-week", "CSV lines (number,YYYY-Www-D,text) -> field 2 as YYYY-MM-DD", csv_line,
                     CSV_OPTIONS),
        in_line_week("text-week", "log lines (YYYY-Www-D hh:mm:ss host app[pid]: words) -> the date as YYYY-MM-DD",
                     log_line, TEXT_OPTIONS),
    ]
