#!/usr/bin/env bash
# Runs a command with a private Xvfb display and a live wineserver, so that
# Windows test programs can open real windows. One session at a time uses a
# prefix (a lock waits for the other); give each parallel run its own prefix.
#
#   wine-session.sh COMMAND [ARG...]
#
# Environment: VT_WINEARCH, win64 (the default) or win32 for the i686 build;
# VT_WINEPREFIX (default build/wineprefix-$VT_WINEARCH in the tree);
# VT_OWN_DISPLAY=1 to keep $DISPLAY, a desktop's, instead of a private Xvfb.
# The prefix gets the fonts that the program's texts need (Times New Roman's
# replacement, a Japanese font linked to the dialog font, Marlett).
# Inside the command: DISPLAY, WINEPREFIX, WINEDEBUG and VT_DISPLAY are set,
# and with win32 also WINEARCH.
#
# The 32-bit Wine loader is an i386 program, which this kernel runs only
# through qemu-user. Wine starts its own helper processes, so qemu is
# registered for i386 programs with binfmt_misc, in a private user and mount
# namespace that touches nothing outside it; the whole session runs in there.
set -euo pipefail

# Braces make bash read the whole file before it runs any of it: a session
# lasts minutes, and an edit to this file meanwhile must not change it.
{
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
arch=${VT_WINEARCH:-win64}
case "$arch" in
  win64) wine=$wine64 ;;
  win32) wine=$wine32 ;;
  *) echo "wine-session: VT_WINEARCH must be win64 or win32, not $arch" >&2; exit 2 ;;
esac

# Always our own registration: a system-wide one may name Debian 12's
# qemu 7.2, which cannot run Wine.
if [ "$arch" = win32 ] && [ -z "${VT_WINE_NAMESPACE:-}" ]; then
  [ -x /usr/bin/qemu-i386 ] && [ -x "$wine" ] \
    || { echo "wine-session: win32 needs qemu-user and wine32:i386 (scripts/install-deps.sh --i386)" >&2; exit 1; }
  # Magic and mask select 32-bit x86 ELF executables and shared objects;
  # F opens qemu now, so the registration holds whatever the session mounts.
  exec env VT_WINE_NAMESPACE=1 unshare --user --map-root-user --mount --fork sh -c '
    mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc &&
    printf "%s" ":qemu-i386:M::\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00:\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff:/usr/bin/qemu-i386:OF" \
      > /proc/sys/fs/binfmt_misc/register &&
    exec bash "$0" "$@"' "$0" "$@"
fi

export WINEPREFIX=${VT_WINEPREFIX:-$root/build/wineprefix-$arch}
[ "$arch" = win64 ] || export WINEARCH=$arch
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
mkdir -p "$WINEPREFIX"

exec 9>"$WINEPREFIX.lock"
flock 9

if [ -z "${VT_OWN_DISPLAY:-}" ]; then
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
    "$wineserver" -k >/dev/null 2>&1 || true
    kill "$xvfb_pid" >/dev/null 2>&1 || true
    wait "$xvfb_pid" 2>/dev/null || true
  }
  trap cleanup EXIT
  export DISPLAY=":$display" VT_DISPLAY=":$display"
  display_up=0
  for _ in $(seq 100); do
    if xdotool getdisplaygeometry >/dev/null 2>&1 9>&-; then display_up=1; break; fi
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ "$display_up" = 0 ]; then
    if kill -0 "$xvfb_pid" 2>/dev/null; then
      echo "wine-session: Xvfb did not answer on :$display within 10 s" >&2
    else
      echo "wine-session: Xvfb did not start on :$display (is xvfb installed? scripts/install-deps.sh)" >&2
    fi
    exit 1
  fi
else
  # The desktop's own display (scripts/run.sh on a working $DISPLAY).
  [ -n "${DISPLAY:-}" ] || { echo "wine-session: VT_OWN_DISPLAY needs a DISPLAY" >&2; exit 1; }
  export VT_DISPLAY=$DISPLAY
  cleanup() { "$wineserver" -k >/dev/null 2>&1 || true; }
  trap cleanup EXIT
fi

# A step of the prefix's setup. Wine's output goes to a log, not to the
# caller: a failed step is named, with what Wine printed and the room left
# on the prefix's disk (a new prefix takes about 700 MB), instead of ending
# the session without a word.
setup_log=$(mktemp)
trap 'rm -f "$setup_log"; cleanup' EXIT
setup_step() {
  local what=$1
  shift
  local code=0
  "$@" </dev/null >"$setup_log" 2>&1 9>&- || code=$?
  [ "$code" = 0 ] && return 0
  {
    echo "wine-session: $what failed (exit $code) in $WINEPREFIX"
    tail -n 20 "$setup_log" | sed 's/^/  wine: /'
    df -h "$WINEPREFIX" | sed 's/^/  df: /'
  } >&2
  return "$code"
}

# Wine's background services are started here, with no terminal or pipe
# of ours: a service that inherited ctest's output pipe would keep it open
# and ctest would wait for it forever. A new prefix is made once (about
# 10 s); later sessions reuse it. Its first boot gets a second try after a
# failure, from a server started afresh.
start_wine() {
  setup_step "starting wineserver" "$wineserver" -p && setup_step "wineboot" "$wine" wineboot
}
if ! start_wine; then
  "$wineserver" -k >/dev/null 2>&1 || true
  sleep 2
  echo "wine-session: trying the server and wineboot once more" >&2
  start_wine || exit 1
fi
# Wine draws the caption buttons with the Marlett symbol font (else the
# close box shows an "r"). Debian's Wine does not look for it where
# fonts-wine puts it, but it does read the prefix's own Fonts folder.
marlett=/usr/share/wine/fonts/marlett.ttf
if [ -f "$marlett" ] && [ ! -e "$WINEPREFIX/drive_c/windows/Fonts/marlett.ttf" ]; then
  cp "$marlett" "$WINEPREFIX/drive_c/windows/Fonts/"
fi
# Xvfb runs no window manager, yet Wine waits up to 2 s for one to withdraw
# every window it hides. Unmanaged windows (Wine draws their frames itself,
# as it does here anyway) skip that wait. A desktop's manager keeps its own.
if [ -z "${VT_OWN_DISPLAY:-}" ]; then
  setup_step "unmanaged windows" "$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f
fi
# Times New Roman is not free; Liberation Serif has the same metrics, so
# texts take the room on screen that they take on Windows.
setup_step "the font replacement" \
  "$wine" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'Times New Roman' /d 'Liberation Serif' /f
# The dialog font has no Japanese; linking it to IPA Gothic shows the error
# messages in screenshots as a Japanese Windows shows them.
for face in Tahoma 'MS Shell Dlg'; do
  setup_step "the font link of $face" "$wine" reg add \
    'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' /v "$face" \
    /t REG_MULTI_SZ /d 'ipagp.ttf,IPAPGothic' /f
done
rm -f "$setup_log"

"$@" 9>&-
exit
}
