#!/usr/bin/env bash
# Unzips a release zip into a fresh folder whose path has a space and a
# non-ASCII letter, and runs what it holds under Wine (scripts/wine-session.sh):
# vtdate.exe converts, and on win64 the window, in a prefix made fresh for
# the test, shows today's count and, closed, leaves its settings beside the exe.
#   TryZip.sh win64|win32
. "$VT_RELEASE_TESTS/Common.sh"
arch=$1
name=$(zip_name "$arch")
# A user's UTF-8 locale, so that Wine reads the folder's name as it is.
export LC_ALL=C.UTF-8
folder="$work/Velmo Tarvin ä"
mkdir -p "$folder"
unzip -q "$dist/$name.zip" -d "$folder" || { fail "cannot unzip $name.zip"; finish; }
# The window's run gets a prefix made fresh for it. 32-bit Wine makes a
# prefix slowly through qemu (a minute or more), and there only vtdate.exe
# runs: it takes the prefix of the 32-bit suite, made fresh by its first run.
if [ "$arch" = win64 ]; then
  prefix=$work/prefix-$arch
else
  prefix=$root/build/wineprefix-$arch
fi
code=0
VT_WINEARCH=$arch VT_WINEPREFIX=$prefix \
  bash "$root/scripts/wine-session.sh" bash "$VT_RELEASE_TESTS/TryZipInSession.sh" "$arch" "$folder/$name" "$work" \
  || code=$?
# The fresh prefix takes about 700 MB, which nothing after this test needs.
[ "$arch" = win64 ] && rm -rf "$prefix" "$prefix.lock"
exit "$code"
