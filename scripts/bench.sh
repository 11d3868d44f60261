#!/usr/bin/env bash
# Footprint and start-up benchmark: builds the program and its two
# yardsticks (the bare window, and the same windows in raw Win32 without the
# class library) for x86-64, and the i686 program whose size is held to a
# limit; runs the benchmark driver under Wine on a private display, keeps
# what it measured (build/win64/bench/*.json) and prints the table that
# bench/driver/report.py makes of it: each figure a median with its 95%
# interval, each target held, missed or not settled by that interval. With
# --soak it drives one start of the program through 100,000 countdown ticks,
# 10,000 conversions and 1,000 error boxes instead, and prints what it holds
# before and after (minutes; never run in CI).
#
#   scripts/bench.sh [--startup-runs N] [--runs N] [--idle-seconds S]
#   scripts/bench.sh --soak [--ticks N] [--conversions N] [--error-boxes N]
#
# Exit code: 0 only when every target was measured and held, 2 when one is
# missed, 3 when none is missed but one is not settled (run longer) or not
# measured here (under Wine: the soak's GDI and USER counts).
set -euo pipefail

# All in one function, read whole before it runs: the run takes minutes, and
# an edit of this file meanwhile must not change what it does.
main() {
  . "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
  cd "$root"

  # Wine sees the host's root folder as drive Z:.
  windows_path() { local path; path=$(realpath "$1"); echo "Z:${path//\//\\}"; }

  bash scripts/install-deps.sh </dev/null
  # Quiet builds; the log is shown only when one fails.
  log=$(mktemp)
  trap 'rm -f "$log"' EXIT
  soak=false
  [ "${1:-}" = --soak ] && soak=true
  # The driver links the end-to-end tests' harness: it is built with the tests.
  build() {
    local preset=$1; shift
    if ! { cmake --preset "$preset" && cmake --build --preset "$preset" -j2 --target "$@"; } >"$log" 2>&1; then
      cat "$log" >&2
      echo "bench: the $preset build of $* failed (VtBench needs the tests on: GoogleTest)" >&2
      exit 1
    fi
  }
  build win64 VelmoTarvin BareWindow RawWindows VtBench
  $soak || build win32 VelmoTarvin

  echo "date:    $(date -u '+%Y-%m-%d %H:%M UTC')"
  echo "machine: $(nproc) cores, $(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1), $("$wine64" --version)"
  echo "load:    $(cut -d' ' -f1-3 /proc/loadavg) (1, 5, 15 min) before the run"
  echo

  driver=("$wine64" "$(windows_path build/win64/bench/driver/VtBench.exe)")
  if $soak; then
    driver+=(--program "$(windows_path build/win64/src/app/VelmoTarvin.exe)")
  else
    driver+=(--program "$(windows_path build/win64/src/app/VelmoTarvin.exe)"
             --bare "$(windows_path build/win64/bench/baseline/BareWindow.exe)"
             --raw "$(windows_path build/win64/bench/baseline/RawWindows.exe)"
             --program-i686 "$(windows_path build/win32/src/app/VelmoTarvin.exe)")
  fi
  record=build/win64/bench/$($soak && echo soak || echo footprint).json
  status=0
  VT_WINEPREFIX=${VT_WINEPREFIX:-$root/build/wineprefix-bench} bash scripts/wine-session.sh \
    "${driver[@]}" "$@" >"$record" || status=$?
  if [ "$status" = 0 ]; then
    python3 -B bench/driver/report.py "$record" || status=$?
  fi
  echo "load:    $(cut -d' ' -f1-3 /proc/loadavg) (1, 5, 15 min) after the run"
  exit "$status"
}
main "$@"
