#!/usr/bin/env bash
# vtdate's filter against its floor, cat, GNU date and Python, on two files of
# a million random dates of the years 1900-2099: YYYYMMDD lines (to the day of
# the year) and YYYYDDD lines (to the calendar date). Then vtdate's peak
# memory on inputs that would make it grow. Not a test: run by hand.
#
#   bash bench/cli/bench-vtdate.sh [LINES]     (default 1000000)
#
# Builds the release vtdate and the floor (bench/cli/Floor.cpp: one read and one
# write a 64 KiB block, no checks) in build/release. vtdate, the floor and cat run RUNS times
# (default 10), GNU date and Python once; the shortest times count
# (bench/cli/measure.py), and the verdict is drawn from CPU time. GNU date converts the YYYYDDD dates from lines of
# the form "1999-01-01 +364 days", the nearest it reads.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
lines=${1:-1000000}
runs=${RUNS:-10}
work=$root/build/bench-cli
release=$root/build/release
vtdate=$release/src/cli/vtdate
floor=$release/bench/cli/vtdate_floor
oracle=$root/bench/cli/day_of_year.py
measure=$root/bench/cli/measure.py
mkdir -p "$work"

cmake -S "$root" -B "$release" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$release" --target vtdate vtdate_floor -j2 >/dev/null

# ratio A B: A / B.
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", a / b }'; }
# perline SECONDS: nanoseconds per line.
perline() { awk -v s="$1" -v n="$lines" 'BEGIN { printf "%.1f", s * 1e9 / n }'; }
row() { printf '%-34s %10s %10s %10s %10s  %s\n' "$@"; }

verdict=held
for form in calendar ordinal; do
  input=$work/$form-$lines.txt
  [[ -s $input ]] || python3 "$oracle" generate "$lines" 1999 "$form" >"$input"
  if [[ $form == calendar ]]; then
    date_input=$input
    date_format=+%j
  else
    date_input=$work/$form-$lines.date.txt
    [[ -s $date_input ]] || awk '{ printf "%s-01-01 +%d days\n", substr($0, 1, 4), substr($0, 5, 3) - 1 }' \
      "$input" >"$date_input"
    date_format=+%Y/%m/%d
  fi

  read -r w_vtdate c_vtdate _ < <(python3 "$measure" "$runs" "$input" "$work/vtdate.out" "$vtdate")
  read -r w_floor c_floor _ < <(python3 "$measure" "$runs" "$input" "$work/floor.out" "$floor")
  read -r w_cat c_cat _ < <(python3 "$measure" "$runs" "$input" "$work/cat.out" cat)
  read -r w_date c_date _ < <(python3 "$measure" 1 /dev/null "$work/date.out" date -f "$date_input" "$date_format")
  read -r w_python c_python _ < <(python3 "$measure" 1 "$input" "$work/python.out" python3 "$oracle" convert)

  same() { if cmp -s "$1" "$work/python.out"; then echo identical; else echo DIFFERS; fi; }
  same_vtdate=$(same "$work/vtdate.out")
  same_floor=$(same "$work/floor.out")
  # GNU date writes %j with leading zeros.
  if sed 's/^0*//' "$work/date.out" | cmp -s - "$work/python.out"; then same_date=identical; else same_date=DIFFERS; fi

  [[ $form == calendar ]] && what="YYYYMMDD -> day of the year" || what="YYYYDDD -> YYYY/MM/DD"
  echo "$lines $what lines, $(du -h "$input" | cut -f1); $(nproc) cores, load $(cut -d' ' -f1 /proc/loadavg)," \
    "$(date -u '+%Y-%m-%d %H:%M UTC')"
  echo "best of $runs runs for vtdate, the floor and cat, one run for GNU date and Python; whole processes"
  row tool "ns/line" "cpu ns/line" "x vtdate" "cpu x vtdate" "output against Python"
  row "vtdate (release)" "$(perline "$w_vtdate")" "$(perline "$c_vtdate")" 1.0 1.0 "$same_vtdate"
  row "floor (one read, one write a block)" "$(perline "$w_floor")" "$(perline "$c_floor")" \
    "$(ratio "$w_floor" "$w_vtdate")" "$(ratio "$c_floor" "$c_vtdate")" "$same_floor"
  row "cat (same bytes in and out)" "$(perline "$w_cat")" "$(perline "$c_cat")" \
    "$(ratio "$w_cat" "$w_vtdate")" "$(ratio "$c_cat" "$c_vtdate")" "-"
  row "GNU date -f FILE $date_format" "$(perline "$w_date")" "$(perline "$c_date")" \
    "$(ratio "$w_date" "$w_vtdate")" "$(ratio "$c_date" "$c_vtdate")" "$same_date"
  row "Python datetime (oracle)" "$(perline "$w_python")" "$(perline "$c_python")" \
    "$(ratio "$w_python" "$w_vtdate")" "$(ratio "$c_python" "$c_vtdate")" "-"

  # The verdict counts CPU time: on a shared machine wall time includes
  # waiting for a core, more of it the longer a tool runs.
  to_floor=$(ratio "$c_vtdate" "$c_floor")
  speedup=$(ratio "$c_date" "$c_vtdate")
  form_held=$(awk -v f="$to_floor" -v s="$speedup" 'BEGIN { print (f <= 2 && s >= 150) ? "held" : "MISSED" }')
  if [[ $same_vtdate != identical || $same_floor != identical ]]; then form_held=MISSED; fi
  [[ $form_held == held ]] || verdict=MISSED
  echo "$form: in CPU time vtdate takes ${to_floor}x the floor's (target <= 2x) and is ${speedup}x as fast as" \
    "GNU date (target >= 150x); vtdate and floor output against Python: $same_vtdate, $same_floor: $form_held"
  echo
done

# Peak resident memory of vtdate (KiB, from /usr/bin/time) where a program
# that keeps lines would grow: one line of 1 GB, ten million lines, and an
# endless input cut off by head.
peak() { /usr/bin/time -f %M -o "$work/rss.txt" "$@" >/dev/null 2>&1 || true; cat "$work/rss.txt" | tail -1; }
rss_line=$(head -c 1000000000 /dev/zero | tr '\0' 7 | peak "$vtdate")
rss_lines=$(for _ in 1 2 3 4 5 6 7 8 9 10; do cat "$work/calendar-$lines.txt"; done | peak "$vtdate")
/usr/bin/time -f %M -o "$work/rss.txt" sh -c "yes 1999365 | '$vtdate' | head -3 >/dev/null"
rss_endless=$(tail -1 "$work/rss.txt")
memory_held=$(awk -v a="$rss_line" -v b="$rss_lines" 'BEGIN { print (a <= 8192 && b <= 8192) ? "held" : "MISSED" }')
[[ $memory_held == held ]] || verdict=MISSED
echo "peak resident: ${rss_line} KiB on a 1 GB line, ${rss_lines} KiB on $((10 * lines)) lines," \
  "${rss_endless} KiB for yes 1999365 | vtdate | head (the largest of the three processes) (target <= 8192 KiB): $memory_held"
echo "verdict: $verdict"
[[ $verdict == held ]]
