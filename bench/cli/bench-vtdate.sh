#!/usr/bin/env bash
# vtdate's filter against GNU date and a Python datetime loop, on one file of
# a million random YYYYMMDD lines, side by side in one run; cat (reading and
# writing the same bytes) shows the floor. Not a test: run by hand.
#
#   bash bench/cli/bench-vtdate.sh [LINES]     (default 1000000)
#
# Builds the release vtdate in build/release when it is missing. vtdate and
# cat run RUNS times (default 5), GNU date and Python once; the best wall
# and CPU times count.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
lines=${1:-1000000}
runs=${RUNS:-5}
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

# measure N IN OUT COMMAND...: "wall cpu", the shortest wall time and the
# shortest CPU time (user + system) of N runs of COMMAND <IN >OUT, in seconds.
# On a shared machine the CPU time is the steadier figure: wall time
# includes waiting for a core.
measure() {
  local n=$1 in=$2 out=$3 wall="" cpu="" w u s c
  shift 3
  for ((i = 0; i < n; i++)); do
    /usr/bin/time -f "%e %U %S" -o "$work/time.txt" "$@" <"$in" >"$out"
    read -r w u s <"$work/time.txt"
    c=$(awk -v u="$u" -v s="$s" 'BEGIN { printf "%.2f", u + s }')
    if [[ -z $wall ]] || awk -v a="$w" -v b="$wall" 'BEGIN { exit !(a < b) }'; then wall=$w; fi
    if [[ -z $cpu ]] || awk -v a="$c" -v b="$cpu" 'BEGIN { exit !(a < b) }'; then cpu=$c; fi
  done
  echo "$wall $cpu"
}

read -r w_vtdate c_vtdate < <(measure "$runs" "$input" "$work/vtdate.out" "$vtdate")
read -r w_cat c_cat < <(measure "$runs" "$input" "$work/cat.out" cat)
read -r w_date c_date < <(measure 1 /dev/null "$work/date.out" date -f "$input" +%j)
read -r w_python c_python < <(measure 1 "$input" "$work/python.out" python3 "$oracle" convert)

# GNU date writes %j with leading zeros; the rest must match byte for byte.
if cmp -s "$work/vtdate.out" "$work/python.out"; then same_python=identical; else same_python=DIFFERS; fi
if sed 's/^0*//' "$work/date.out" | cmp -s - "$work/vtdate.out"; then same_date="identical (leading zeros removed)"; else same_date=DIFFERS; fi

# ratio A B: A / B, with a floor of 0.01 s under B (the resolution of time).
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b < 0.01) b = 0.01; printf "%.1f", a / b }'; }

echo "vtdate filter, $lines YYYYMMDD lines ($(du -h "$input" | cut -f1)), $(nproc) cores, load $(cut -d' ' -f1 /proc/loadavg), $(date -u '+%Y-%m-%d %H:%M UTC')"
echo "best of $runs runs for vtdate and cat, one run for GNU date and Python; times in seconds"
row() { printf '%-30s %7s %7s %12s %12s  %s\n' "$@"; }
row tool wall cpu "wall/vtdate" "cpu/vtdate" output
row "vtdate (release)" "$w_vtdate" "$c_vtdate" 1.0 1.0 "-"
row "cat (same bytes in and out)" "$w_cat" "$c_cat" "$(ratio "$w_cat" "$w_vtdate")" "$(ratio "$c_cat" "$c_vtdate")" "-"
row "GNU date -f FILE +%j" "$w_date" "$c_date" "$(ratio "$w_date" "$w_vtdate")" "$(ratio "$c_date" "$c_vtdate")" "$same_date"
row "Python datetime (oracle)" "$w_python" "$c_python" "$(ratio "$w_python" "$w_vtdate")" "$(ratio "$c_python" "$c_vtdate")" "$same_python"

wall_speedup=$(ratio "$w_date" "$w_vtdate")
cpu_speedup=$(ratio "$c_date" "$c_vtdate")
held=$(awk -v s="$wall_speedup" 'BEGIN { print (s >= 30) ? "held" : "MISSED" }')
echo
echo "verdict: vtdate is ${wall_speedup}x as fast as GNU date in wall time (target >= 30x): $held" \
  "(${cpu_speedup}x in CPU time); output against the Python oracle: $same_python;" \
  "vtdate takes $(ratio "$w_vtdate" "$w_cat")x the wall time of cat"
[[ $held == held && $same_python == identical ]]
