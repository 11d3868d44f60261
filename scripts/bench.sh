#!/usr/bin/env bash
# Footprint and start-up benchmark: builds the program and the bare window
# for x86-64 and i686, runs the benchmark driver under Wine on a private
# display, and prints the table (program, baseline, ratio, target).
#
#   scripts/bench.sh [--startup-runs N] [--runs N] [--idle-seconds S]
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
  for preset in win64 win32; do
    if ! { cmake --preset "$preset" && cmake --build --preset "$preset" -j2 --target VelmoTarvin BareWindow VtBench; } >"$log" 2>&1; then
      cat "$log" >&2
      echo "bench: the $preset build failed" >&2
      exit 1
    fi
  done

  echo "date:    $(date -u '+%Y-%m-%d %H:%M UTC')"
  echo "machine: $(nproc) cores, $(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1), $("$wine64" --version)"
  echo

  status=0
  VT_WINEPREFIX=${VT_WINEPREFIX:-$root/build/wineprefix-bench} bash scripts/wine-session.sh \
    "$wine64" "$(windows_path build/win64/bench/driver/VtBench.exe)" \
    --program "$(windows_path build/win64/src/app/VelmoTarvin.exe)" \
    --baseline "$(windows_path build/win64/bench/baseline/BareWindow.exe)" \
    --program-i686 "$(windows_path build/win32/src/app/VelmoTarvin.exe)" \
    --baseline-i686 "$(windows_path build/win32/bench/baseline/BareWindow.exe)" \
    "$@" || status=$?
  exit "$status"
}
main "$@"
