#!/usr/bin/env bash
# The whole check, as CI runs it from a fresh clone: installs what is missing,
# then configures, builds and tests every preset, and last the release. Fails
# if any step fails and ends with one line "ctest: N passed, M failed" summed
# over all test runs.
set -uo pipefail

. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
cd "$root"

logs=$root/build/logs
passed=0
failed=0
status=0

step() {
  echo "==> $*"
  if ! "$@"; then
    echo "FAILED: $*" >&2
    status=1
    return 1
  fi
}

# Runs ctest with the given arguments (through any wrapper in front of it)
# and adds its counts from the "X tests failed out of Y" line; a run that
# ends without that line counts as a failed step.
run_ctest() {
  local name=$1; shift
  local log=$logs/ctest-$name.log
  echo "==> ctest ($name)"
  "$@" 2>&1 | tee "$log"
  local rc=${PIPESTATUS[0]}
  local counts
  counts=$(sed -n 's/.* \([0-9][0-9]*\) tests* failed out of \([0-9][0-9]*\).*/\1 \2/p' "$log" | tail -n 1)
  if [ -n "$counts" ]; then
    local bad total
    read -r bad total <<<"$counts"
    passed=$((passed + total - bad))
    failed=$((failed + bad))
  elif ! grep -q 'No tests were found' "$log"; then
    echo "FAILED: ctest ($name) gave no summary" >&2
    status=1
  fi
  [ "$rc" = 0 ] || status=1
}

step bash scripts/install-deps.sh --i386 </dev/null || { echo "ctest: 0 passed, 0 failed"; exit 1; }
mkdir -p "$logs"

for preset in native fuzz; do
  if step cmake --preset "$preset" && step cmake --build --preset "$preset"; then
    run_ctest "$preset" ctest --test-dir "build/$preset" --output-on-failure --timeout 600
  fi
done

# vtdate's suites once more with every fast path (SSE2, SWAR) taking its
# plain twin, which no other build compiles into the program: only what
# they need is built (the date core has no fast paths).
if step cmake --preset native-plain && step cmake --build --preset native-plain; then
  run_ctest native-plain ctest --preset native-plain --timeout 600
fi

# The Windows tests need a display and a Wine prefix of their own; one
# session runs them all, one after another, since the end-to-end tests
# share the screen and the keyboard focus.
if step cmake --preset win64 && step cmake --build --preset win64; then
  run_ctest win64 env VT_WINEPREFIX="$root/build/wineprefix-win64" bash scripts/wine-session.sh \
    ctest --test-dir build/win64 --output-on-failure --timeout 600
fi

if step cmake --preset win32 && step cmake --build --preset win32; then
  # 32-bit run: the same suites against the i686 exe, under 32-bit Wine
  # through qemu-user, in a 32-bit prefix of its own (wine-session.sh sets
  # up the namespace that qemu needs). About four times as long as the
  # 64-bit run, under two minutes: qemu slows plain computation twentyfold.
  run_ctest win32 env VT_WINEARCH=win32 VT_WINEPREFIX="$root/build/wineprefix-win32" bash scripts/wine-session.sh \
    ctest --test-dir build/win32 --output-on-failure --timeout 600
fi

# Last, the release as a user gets it (tests/release): built twice in two
# folders to the same bytes, unpacked and run, the 64-bit window under Wine
# from a folder named with a space and an "ä". A few minutes.
if step cmake -S tests/release -B build/release-test; then
  run_ctest release ctest --test-dir build/release-test --output-on-failure --timeout 1200
fi

echo "ctest: $passed passed, $failed failed"
[ "$status" = 0 ] && [ "$failed" = 0 ]
