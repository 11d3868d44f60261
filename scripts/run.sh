#!/usr/bin/env bash
# Builds the 64-bit program and starts it under Wine, or starts the 64-bit
# exe given (the one from the release zip, say) without building:
#   run.sh [PROGRAM.exe]
# With a working $DISPLAY it opens there and runs until you close it;
# without one it runs on a private Xvfb screen, a screenshot is taken once
# the window is up, and the program is closed again. Either way it runs in
# the project's own Wine prefix (in build/), which wine-session.sh gives the
# fonts that the program needs; your own prefix (~/.wine) is not touched.
set -euo pipefail

. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
shot=$root/build/win64/artifacts/run/VelmoTarvin.png

# Second half of the headless run, inside the display that wine-session.sh
# provides.
if [ "${1:-}" = "--inside-session" ]; then
  exe=$2
  "$wine64" "$exe" &
  app=$!
  window=""
  for _ in $(seq 300); do
    window=$(xdotool search --onlyvisible --name '^(Velmo Tarvin|Y2K)$' 2>/dev/null | head -n 1) || true
    [ -n "$window" ] && break
    kill -0 "$app" 2>/dev/null || break
    sleep 0.1
  done
  if [ -z "$window" ]; then
    echo "run: the window did not appear" >&2
    kill "$app" 2>/dev/null || true
    exit 1
  fi
  sleep 3
  mkdir -p "$(dirname "$shot")"
  xwd -root -silent | convert xwd:- "png:$shot"
  echo "run: screenshot in $shot"
  # Alt+F4 closes it the way a user does, so the settings are written.
  xdotool windowfocus --sync "$window" key alt+F4 || true
  for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$app" 2>/dev/null; then
    echo "run: the program did not end after Alt+F4; stopping it" >&2
    kill "$app" 2>/dev/null || true
  fi
  rc=0
  wait "$app" || rc=$?
  echo "run: exit code $rc"
  exit "$rc"
fi

if [ -n "${1:-}" ]; then
  [ -f "$1" ] || { echo "run: no such program: $1" >&2; exit 1; }
  exe=$(realpath "$1")
  cd "$root"
  bash scripts/install-deps.sh
else
  cd "$root"
  bash scripts/install-deps.sh
  cmake --preset win64
  cmake --build --preset win64 --target VelmoTarvin
  exe=$root/build/win64/src/app/VelmoTarvin.exe
fi

if [ -n "${DISPLAY:-}" ] && xdotool getdisplaygeometry >/dev/null 2>&1; then
  # Managed by your window manager, so a prefix apart from the headless one.
  exec env VT_OWN_DISPLAY=1 VT_WINEPREFIX="${VT_WINEPREFIX:-$root/build/wineprefix-desktop}" \
    bash scripts/wine-session.sh "$wine64" "$exe"
fi
exec env VT_WINEPREFIX="${VT_WINEPREFIX:-$root/build/wineprefix-run}" bash scripts/wine-session.sh "$0" --inside-session "$exe"
