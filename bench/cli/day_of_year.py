#!/usr/bin/env python3
"""The vtdate benchmark's oracle and its input.

  day_of_year.py generate N SEED FORM   N random dates of the years 1900 to 2099,
                                        FORM calendar: YYYYMMDD lines,
                                        FORM ordinal: YYYYDDD lines
  day_of_year.py convert                each line of stdin by Python's datetime, as
                                        vtdate writes it: YYYYMMDD to the day of the
                                        year, YYYYDDD to YYYY/MM/DD
"""
import datetime
import random
import sys

FIRST = datetime.date(1900, 1, 1).toordinal()
LAST = datetime.date(2099, 12, 31).toordinal()


def generate(count, seed, form):
    rng = random.Random(seed)
    days = (datetime.date.fromordinal(rng.randint(FIRST, LAST)) for _ in range(count))
    if form == "calendar":
        lines = (f"{d.year:04d}{d.month:02d}{d.day:02d}\n" for d in days)
    else:
        lines = (f"{d.year:04d}{d.timetuple().tm_yday:03d}\n" for d in days)
    sys.stdout.write("".join(lines))


def convert():
    out = []
    for line in sys.stdin:
        year = int(line[0:4])
        if len(line.rstrip("\n")) == 8:
            day = datetime.date(year, int(line[4:6]), int(line[6:8]))
            out.append(str(day.timetuple().tm_yday))
        else:
            day = datetime.date(year, 1, 1) + datetime.timedelta(days=int(line[4:7]) - 1)
            out.append(f"{day.year:04d}/{day.month:02d}/{day.day:02d}")
    sys.stdout.write("\n".join(out) + "\n" if out else "")


if __name__ == "__main__":
    if len(sys.argv) == 5 and sys.argv[1] == "generate" and sys.argv[4] in ("calendar", "ordinal"):
        generate(int(sys.argv[2]), int(sys.argv[3]), sys.argv[4])
    elif len(sys.argv) == 2 and sys.argv[1] == "convert":
        convert()
    else:
        sys.exit(__doc__)
