#!/usr/bin/env bash
# vtdate against its floor, cat, dateutils' dconv and GNU date on a million
# random dates in each form of bench/cli/forms.py, and its peak memory; what
# it measures and how it judges: docs/benchmarks.md. Not a test: run by hand.
#
#   bash bench/cli/bench-vtdate.sh [LINES [--forms KEY,...] [--instructions]]
#
# LINES: default 1000000. SESSIONS=N whole runs one after another (default 5,
# the fewest that give verdicts), RUNS=N turns of every tool in each (default
# 11). --instructions: vtdate's instructions a line under callgrind instead.
#
# Exit code: 0 when every target held, 2 when one was missed, 3 when none was
# missed but one is not settled (fewer than 5 runs) or not measured; 1 on error.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
lines=${1:-1000000}
shift $(($# > 0))
runs=${RUNS:-11}
sessions=${SESSIONS:-5}
build=$root/build/bench-release
work=$root/build/bench-cli

# scripts/release.sh's Linux build, option for option: what users get.
release_options=(-G "Unix Makefiles" -DVT_RELEASE=ON -DVT_TESTS=OFF -DCMAKE_BUILD_TYPE=Release
                 -DCMAKE_C_COMPILER=gcc -DCMAKE_CXX_COMPILER=g++)

for tool in dateutils.dconv date python3 /usr/bin/time; do
  command -v "$tool" >/dev/null ||
    { echo "bench-vtdate: $tool is missing; scripts/install-deps.sh installs it (dateutils, time)" >&2; exit 1; }
done

log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! { cmake -S "$root" -B "$build" "${release_options[@]}" &&
       cmake --build "$build" --target vtdate vtdate_floor -j2; } >"$log" 2>&1; then
  cat "$log" >&2
  echo "bench-vtdate: the build failed" >&2
  exit 1
fi
vtdate=$build/src/cli/vtdate

echo "date:    $(date -u '+%Y-%m-%d %H:%M UTC')"
echo "machine: $(nproc) cores, $(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)"
echo "load:    $(cut -d' ' -f1-3 /proc/loadavg) (1, 5, 15 min) before the run"
echo "build:   $("$vtdate" --version) and the floor as released: cmake $(printf "%q " "${release_options[@]}")"
echo "peers:   $(dateutils.dconv --version | head -n 1), $(date --version | head -n 1)"
echo

status=0
python3 -B "$root/bench/cli/measure.py" --vtdate "$vtdate" --floor "$build/bench/cli/vtdate_floor" \
  --work "$work" --lines "$lines" --runs "$runs" --sessions "$sessions" "$@" || status=$?
echo "load:    $(cut -d' ' -f1-3 /proc/loadavg) (1, 5, 15 min) after the run"
exit "$status"
