#!/usr/bin/env bash
# Runs a 32-bit Windows program with 32-bit Wine; ctest uses it as the
# emulator of the i686 build. Wine's 32-bit loader is an i386 ELF file that
# this kernel executes only through qemu-user, registered for the session by
# wine-session.sh with VT_WINEARCH=win32.
#
#   wine32-run.sh PROGRAM.exe [ARG...]
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

if [ ! -e /proc/sys/fs/binfmt_misc/qemu-i386 ]; then
  echo "wine32-run: 32-bit programs cannot run here; use VT_WINEARCH=win32 scripts/wine-session.sh" >&2
  exit 126
fi
exec "$wine32" "$@"
