# What every script here needs; sourced, not run:
#   . "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
# Sets root (the repository), wine64, wine32 and wineserver (Debian's Wine
# binaries, called by path: the wine wrapper falls back between them), and
# defines as_root.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

wine64=/usr/lib/wine/wine64
wine32=/usr/lib/wine/wine
wineserver=/usr/lib/wine/wineserver

# Runs a command as root: directly when we are root, through sudo otherwise.
as_root() { if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi; }
