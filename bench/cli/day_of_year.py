#!/usr/bin/env python3
"""The vtdate benchmark's dates and its Python peer.

Imported by measure.py for the dates: random_dates() gives the same dates
for a seed every time, and the forms (forms.py) write each as an input line
and as the line vtdate must answer, both by Python's datetime.

Run as a program, it is the Python peer that the benchmark times:

  day_of_year.py convert   each line of stdin by Python's datetime, as
                           vtdate writes it: YYYYMMDD to the day of the
                           year, YYYYDDD to YYYY/MM/DD
"""
import datetime
import random
import sys

FIRST = datetime.date(1900, 1, 1).toordinal()
LAST = datetime.date(2099, 12, 31).toordinal()


def random_dates(count, seed):
    """count dates of the years 1900 to 2099, as real data holds them."""
    rng = random.Random(seed)
    return [datetime.date.fromordinal(rng.randint(FIRST, LAST)) for _ in range(count)]


def day_of_year(day):
    return day.timetuple().tm_yday


def convert():
    out = []
    for line in sys.stdin:
        year = int(line[0:4])
        if len(line.rstrip("\n")) == 8:
            day = datetime.date(year, int(line[4:6]), int(line[6:8]))
            out.append(str(day_of_year(day)))
        else:
            day = datetime.date(year, 1, 1) + datetime.timedelta(days=int(line[4:7]) - 1)
            out.append(f"{day.year:04d}/{day.month:02d}/{day.day:02d}")
    sys.stdout.write("\n".join(out) + "\n" if out else "")


if __name__ == "__main__":
    if len(sys.argv) == 2 and sys.argv[1] == "convert":
        convert()
    else:
        sys.exit(__doc__)
