#!/usr/bin/env bash
# Two release builds in two folders give the same bytes: the same SHA256SUMS.
# Where they differ, what each differing file lists of its entries (modes,
# sizes, times) and the package's control file are compared, which shows
# most differences; diffoscope on the two files shows the rest.
#   CompareReleases.sh DIST DIST
set -uo pipefail
first=$1
second=$2
for dist in "$first" "$second"; do
  [ -s "$dist/SHA256SUMS" ] || { echo "FAILED: no $dist/SHA256SUMS" >&2; exit 1; }
done
if diff -u "$first/SHA256SUMS" "$second/SHA256SUMS"; then
  echo "the same bytes in both builds:"
  cat "$first/SHA256SUMS"
  exit 0
fi

# What an archive lists of its entries, one a line.
entries() {
  case "$1" in
    *.deb) dpkg-deb -f "$1"; dpkg-deb -c "$1" ;;
    *.tar.gz) tar -tvzf "$1" ;;
    *.zip) zipinfo -l "$1" | sed '1d' ;;
  esac
}
differing=$(diff <(sort "$first/SHA256SUMS") <(sort "$second/SHA256SUMS") | sed -n 's/^< [0-9a-f]*  //p')
for file in $differing; do
  [ -f "$second/$file" ] || continue
  echo "$file:"
  diff <(entries "$first/$file") <(entries "$second/$file") || true
done
echo "FAILED: the two builds differ (diffoscope on the files named above shows where)" >&2
exit 1
