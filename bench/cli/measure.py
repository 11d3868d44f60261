#!/usr/bin/env python3
"""Times a command as the vtdate benchmark does.

  measure.py RUNS INPUT OUTPUT COMMAND...

Runs COMMAND RUNS times with INPUT as standard input and OUTPUT as standard
output, and prints "wall cpu rss": the shortest wall time and the shortest
CPU time (user + system, from the kernel's accounting of the child, to the
microsecond) in seconds, and the largest peak resident size in KiB. On a
shared machine the CPU time is the steadier figure: wall time includes
waiting for a core.
"""
import os
import resource
import subprocess
import sys
import time


def main():
    if len(sys.argv) < 5:
        sys.exit(__doc__)
    runs, source, target, command = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4:]
    best_wall = best_cpu = float("inf")
    peak = 0
    for _ in range(runs):
        with open(source, "rb") as stdin, open(target, "wb") as stdout:
            start = time.perf_counter()
            process = subprocess.Popen(command, stdin=stdin, stdout=stdout)
            _, status, usage = os.wait4(process.pid, 0)
            wall = time.perf_counter() - start
        if os.waitstatus_to_exitcode(status) != 0:
            sys.exit(f"{command[0]} failed ({status})")
        best_wall = min(best_wall, wall)
        best_cpu = min(best_cpu, usage.ru_utime + usage.ru_stime)
        peak = max(peak, usage.ru_maxrss)
    print(f"{best_wall:.6f} {best_cpu:.6f} {peak}")


if __name__ == "__main__":
    main()
