#!/usr/bin/env bash
# Installs what building and testing need on Debian 12. Checks first and does
# nothing for what is already there, so it is cheap to run before every
# build, and asks for root (sudo) only when something is missing.
#   install-deps.sh          the 64-bit build, its tests, the screenshots, the release
#                            (zip, the manual page's checkers, lintian) and the benchmarks
#                            (dateutils and time for vtdate's)
#   install-deps.sh --i386   also 32-bit Wine and qemu-user for the i686 exe
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

want_i386=0
[ "${1:-}" = "--i386" ] && want_i386=1

packages=(cmake make g++ clang googletest
          g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix binutils-mingw-w64
          wine wine64 xvfb xdotool faketime x11-apps imagemagick tesseract-ocr tesseract-ocr-eng
          fonts-liberation fonts-ipafont-gothic fonts-wine
          zip unzip man-db mandoc lintian dateutils time locales)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

need_i386=0
if [ "$want_i386" = 1 ]; then
  dpkg-query -W -f='${Status}' wine32:i386 2>/dev/null | grep -q 'install ok installed' || need_i386=1
  [ -x /usr/bin/qemu-i386 ] || need_i386=1
fi

[ ${#missing[@]} -eq 0 ] && [ "$need_i386" = 0 ] && exit 0
# Only now root: the rest runs again through sudo.
[ "$(id -u)" = 0 ] || { as_root bash "$0" "$@"; exit; }

export DEBIAN_FRONTEND=noninteractive
if [ "$need_i386" = 1 ]; then
  dpkg --add-architecture i386
  # Debian 12's own qemu-user 7.2 cannot run Wine; the backported qemu 10 can.
  mirror=$(sed -n 's/^URIs: *//p' /etc/apt/sources.list.d/debian.sources 2>/dev/null | grep -v security | head -n 1)
  [ -n "$mirror" ] || mirror=http://deb.debian.org/debian
  echo "deb $mirror bookworm-backports main" > /etc/apt/sources.list.d/backports.list
fi
apt-get update -qq
[ ${#missing[@]} -eq 0 ] || apt-get install -y -qq --no-install-recommends "${missing[@]}"
if [ "$need_i386" = 1 ]; then
  apt-get install -y -qq --no-install-recommends wine32:i386
  apt-get install -y -qq --no-install-recommends -t bookworm-backports qemu-user
fi
