#!/usr/bin/env bash
# Runs a command with a private Xvfb display and a live wineserver, so that
# Windows test programs can open real windows. One session at a time uses a
# prefix (a lock waits for the other); give each parallel run its own prefix.
#
#   wine-session.sh COMMAND [ARG...]
#
# Environment: VT_WINEPREFIX (default build/wineprefix-win64 in the tree).
# Inside the command: DISPLAY, WINEPREFIX, WINEDEBUG and VT_DISPLAY are set.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
export WINEPREFIX=${VT_WINEPREFIX:-$root/build/wineprefix-win64}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
mkdir -p "$WINEPREFIX"

exec 9>"$WINEPREFIX.lock"
flock 9

# A free display number: no socket and no lock file for it.
display=""
for n in $(seq 90 250); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=$n; break; fi
done
[ -n "$display" ] || { echo "wine-session: no free X display" >&2; exit 1; }

# Nothing started from here may inherit the lock (fd 9): Wine's services
# outlive the session and would hold it forever.
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 9>&- &
xvfb_pid=$!
cleanup() {
  /usr/lib/wine/wineserver -k >/dev/null 2>&1 || true
  kill "$xvfb_pid" >/dev/null 2>&1 || true
  wait "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY=":$display" VT_DISPLAY=":$display"
for _ in $(seq 100); do
  xdotool getdisplaygeometry >/dev/null 2>&1 9>&- && break
  sleep 0.1
done

# Wine's background services are started here, with no terminal or pipe
# of ours: a service that inherited ctest's output pipe would keep it open
# and ctest would wait for it forever. A new prefix is made once (about
# 10 s); later sessions reuse it.
/usr/lib/wine/wineserver -p </dev/null >/dev/null 2>&1 9>&-
/usr/lib/wine/wine64 wineboot </dev/null >/dev/null 2>&1 9>&-

"$@" 9>&-
