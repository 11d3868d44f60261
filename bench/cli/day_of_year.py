#!/usr/bin/env python3
"""The benchmark's oracle and its input.

  day_of_year.py generate N SEED   N random YYYYMMDD lines of the years 1 to 9999
  day_of_year.py convert           each YYYYMMDD line of stdin to its day of the
                                   year, by Python's datetime, as vtdate writes it
"""
import datetime
import random
import sys

FIRST = datetime.date(1, 1, 1).toordinal()
LAST = datetime.date(9999, 12, 31).toordinal()


def generate(count, seed):
    rng = random.Random(seed)
    days = (datetime.date.fromordinal(rng.randint(FIRST, LAST)) for _ in range(count))
    sys.stdout.write("".join(f"{d.year:04d}{d.month:02d}{d.day:02d}\n" for d in days))


def convert():
    out = []
    for line in sys.stdin:
        day = datetime.date(int(line[0:4]), int(line[4:6]), int(line[6:8]))
        out.append(str(day.timetuple().tm_yday))
    sys.stdout.write("\n".join(out) + "\n" if out else "")


if __name__ == "__main__":
    if len(sys.argv) == 4 and sys.argv[1] == "generate":
        generate(int(sys.argv[2]), int(sys.argv[3]))
    elif len(sys.argv) == 2 and sys.argv[1] == "convert":
        convert()
    else:
        sys.exit(__doc__)
