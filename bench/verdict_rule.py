"""The verdict rule of both benchmarks, and the tables they print it in.

A figure is the median of repeated runs with its 95% interval, taken from the
order of the values alone: timings on a shared machine (and under Wine) are
noisy and skewed. A target is held when the whole interval lies within it,
missed when the interval lies wholly beyond it, and not settled otherwise.
"""
import math

CONFIDENCE = 0.95
AT_MOST, AT_LEAST = "at most", "at least"
# In order of concern: a run's verdict is the worst of its targets'. A target
# that this system gives no figure for is not held: the run cannot vouch for it.
HELD, NOT_MEASURED, NOT_SETTLED, MISSED = "held", "not measured", "not settled: run longer", "MISSED"
CONCERN = [HELD, NOT_MEASURED, NOT_SETTLED, MISSED]
# What a run's exit code says of its verdict; 1 is an error.
EXIT_CODES = {HELD: 0, MISSED: 2, NOT_SETTLED: 3, NOT_MEASURED: 3}
EXIT_ERROR = 1


def estimate(values):
    """The median and its interval: the k-th smallest and the k-th largest
    value, with k the largest for which the interval covers the true median
    with at least 95% probability (the count of values below the median
    follows a binomial distribution with p = 1/2, whatever the values' own
    distribution). The interval is None with five values or fewer."""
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
    if kind == AT_MOST:
        return HELD if high <= limit else MISSED if low > limit else NOT_SETTLED
    return HELD if low >= limit else MISSED if high < limit else NOT_SETTLED


def exactly(within):
    """An exact figure (a size, a count) is judged as it is."""
    return HELD if within else MISSED


def worst(verdicts):
    return max(verdicts, key=CONCERN.index, default=HELD)


def number(value, decimals=None):
    """With the decimals given, else two below 10 and one above."""
    if decimals is None:
        decimals = 2 if abs(value) < 10 else 1
    return f"{value:.{decimals}f}"


def with_interval(values, decimals=None):
    median, interval = estimate(values)
    if interval is None:
        return f"{number(median, decimals)} [too few runs]"
    return f"{number(median, decimals)} [{number(interval[0], decimals)}, {number(interval[1], decimals)}]"


def markdown(header, rows):
    rows = [[str(cell).replace("|", "\\|") for cell in row] for row in rows]
    widths = [max(len(row[i]) for row in [header] + rows) for i in range(len(header))]
    line = lambda cells: "| " + " | ".join(cell.ljust(width) for cell, width in zip(cells, widths)) + " |"
    return "\n".join([line(header), line(["-" * width for width in widths])] + [line(row) for row in rows])
