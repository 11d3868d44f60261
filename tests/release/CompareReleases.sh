#!/usr/bin/env bash
# Two release builds in two folders give the same bytes: the same SHA256SUMS.
#   CompareReleases.sh DIST DIST
set -uo pipefail
first=$1/SHA256SUMS
second=$2/SHA256SUMS
for sums in "$first" "$second"; do
  [ -s "$sums" ] || { echo "FAILED: no $sums" >&2; exit 1; }
done
if ! diff -u "$first" "$second"; then
  echo "FAILED: the two builds differ (diffoscope on the files named above shows where)" >&2
  exit 1
fi
echo "the same bytes in both builds:"
cat "$first"
