#!/usr/bin/env bash
# vtdate's filter against GNU date and a Python datetime loop, on one file of
# a million random YYYYMMDD lines, side by side in one run; cat (reading and
# writing the same bytes) shows the floor. Not a test: run by hand.
#
#   bash bench/cli/bench-vtdate.sh [LINES]     (default 1000000)
#
# Builds the release vtdate in build/release when it is missing. Each tool
# runs RUNS times (default 3; GNU date and Python once) and its best time
# counts.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
lines=${1:-1000000}
runs=${RUNS:-3}
work=$root/build/bench-cli
vtdate=$root/build/release/src/cli/vtdate
oracle=$root/bench/cli/day_of_year.py
mkdir -p "$work"

if [[ ! -x $vtdate ]]; then
  cmake -S "$root" -B "$root/build/release" -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$root/build/release" --target vtdate -j2 >/dev/null
fi

input=$work/dates-$lines.txt
[[ -s $input ]] || python3 "$oracle" generate "$lines" 1999 >"$input"

# best_of N COMMAND...: the shortest wall time of N runs, in seconds.
best_of() {
  local n=$1 best="" t
  shift
  for ((i = 0; i < n; i++)); do
    local start end
    start=$(date +%s%N)
    "$@"
    end=$(date +%s%N)
    t=$(( end - start ))
    if [[ -z $best || $t -lt $best ]]; then best=$t; fi
  done
  awk -v ns="$best" 'BEGIN { printf "%.3f", ns / 1e9 }'
}

run_vtdate() { "$vtdate" <"$input" >"$work/vtdate.out"; }
run_cat() { cat <"$input" >"$work/cat.out"; }
run_date() { date -f "$input" +%j >"$work/date.out"; }
run_python() { python3 "$oracle" convert <"$input" >"$work/python.out"; }

t_vtdate=$(best_of "$runs" run_vtdate)
t_cat=$(best_of "$runs" run_cat)
t_date=$(best_of 1 run_date)
t_python=$(best_of 1 run_python)

# GNU date writes %j with leading zeros; the rest must match byte for byte.
if cmp -s "$work/vtdate.out" "$work/python.out"; then same_python=identical; else same_python=DIFFERS; fi
if sed 's/^0*//' "$work/date.out" | cmp -s - "$work/vtdate.out"; then same_date="identical (leading zeros removed)"; else same_date=DIFFERS; fi

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", a / b }'; }
rate() { awk -v n="$lines" -v t="$1" 'BEGIN { printf "%.1f", n / t / 1e6 }'; }

echo "vtdate filter, $lines YYYYMMDD lines ($(du -h "$input" | cut -f1)), $(nproc) cores, $(date -u '+%Y-%m-%d %H:%M UTC')"
printf '%-32s %10s %14s %18s %s\n' tool seconds "Mlines/s" "time / vtdate" output
printf '%-32s %10s %14s %18s %s\n' "vtdate (release)" "$t_vtdate" "$(rate "$t_vtdate")" 1.0 "-"
printf '%-32s %10s %14s %18s %s\n' "cat (same bytes in and out)" "$t_cat" "$(rate "$t_cat")" "$(ratio "$t_cat" "$t_vtdate")" "-"
printf '%-32s %10s %14s %18s %s\n' "GNU date -f FILE +%j" "$t_date" "$(rate "$t_date")" "$(ratio "$t_date" "$t_vtdate")" "$same_date"
printf '%-32s %10s %14s %18s %s\n' "Python datetime loop (oracle)" "$t_python" "$(rate "$t_python")" "$(ratio "$t_python" "$t_vtdate")" "$same_python"

speedup=$(ratio "$t_date" "$t_vtdate")
held=$(awk -v s="$speedup" 'BEGIN { print (s >= 30) ? "held" : "MISSED" }')
echo
echo "verdict: vtdate is ${speedup}x as fast as GNU date (target >= 30x): $held;" \
  "output against the Python oracle: $same_python;" \
  "vtdate takes $(ratio "$t_vtdate" "$t_cat")x the time of cat"
[[ $held == held && $same_python == identical ]]
