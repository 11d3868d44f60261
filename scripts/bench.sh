#!/usr/bin/env bash
# Footprint and start-up benchmark: builds the program and its two
# yardsticks (the bare window, and the same windows in raw Win32 without the
# class library) for x86-64 and i686, runs the benchmark driver under Wine on
# a private display, and prints the table (program, bare, raw, ratios,
# targets, verdicts). With --soak it drives one start of the program through
# 100,000 countdown ticks, 10,000 conversions and 1,000 error boxes instead,
# and prints what it holds before and after (minutes; never run in CI).
#
#   scripts/bench.sh [--startup-runs N] [--runs N] [--idle-seconds S]
#   scripts/bench.sh --soak [--ticks N] [--conversions N] [--error-boxes N]
#
# The start-up, memory and idle figures come from the x86-64 builds; the
# i686 exes are inspected for size and imports. Exit code: 0 when every
# target holds, 2 when one is missed.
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
  presets="win64 win32"
  $soak && presets=win64
  for preset in $presets; do
    if ! { cmake --preset "$preset" && cmake --build --preset "$preset" -j2 --target VelmoTarvin BareWindow RawWindows VtBench; } >"$log" 2>&1; then
      cat "$log" >&2
      echo "bench: the $preset build failed" >&2
      exit 1
    fi
  done

  echo "date:    $(date -u '+%Y-%m-%d %H:%M UTC')"
  echo "machine: $(nproc) cores, $(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1), $("$wine64" --version)"
  echo

  driver=("$wine64" "$(windows_path build/win64/bench/driver/VtBench.exe)")
  if $soak; then
    driver+=(--program "$(windows_path build/win64/src/app/VelmoTarvin.exe)")
  else
    for build in win64 win32; do
      suffix=; [ "$build" = win32 ] && suffix=-i686
      driver+=(--program$suffix "$(windows_path build/$build/src/app/VelmoTarvin.exe)"
               --bare$suffix "$(windows_path build/$build/bench/baseline/BareWindow.exe)"
               --raw$suffix "$(windows_path build/$build/bench/baseline/RawWindows.exe)")
    done
  fi
  status=0
  VT_WINEPREFIX=${VT_WINEPREFIX:-$root/build/wineprefix-bench} bash scripts/wine-session.sh \
    "${driver[@]}" "$@" || status=$?
  exit "$status"
}
main "$@"
