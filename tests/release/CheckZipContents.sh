#!/usr/bin/env bash
# Each zip holds exactly one top folder with the two exes and the two texts;
# the exes have mode 0755 and the texts 0644 for unzip on Linux; the texts
# have CRLF line ends; the license is the project's; every entry
# carries the last commit's time.
. "$VT_RELEASE_TESTS/Common.sh"
# A zip keeps times to two seconds: the commit's, rounded up to even seconds.
commit=$(git -C "$root" log -1 --format=%ct)
commit_time=$(TZ=UTC date -d "@$(( commit + commit % 2 ))" +%Y%m%d.%H%M%S)
for arch in win64 win32; do
  name=$(zip_name "$arch")
  zip=$dist/$name.zip
  expected=$(printf '%s\n' "$name/LICENSE.txt" "$name/README.txt" "$name/VelmoTarvin.exe" "$name/vtdate.exe")
  actual=$(unzip -Z1 "$zip" | LC_ALL=C sort)
  [ "$actual" = "$expected" ] || fail "$name.zip holds
$actual"
  odd=$(zipinfo "$zip" | odd_modes 9 '\.exe$')
  [ -z "$odd" ] || fail "$name.zip: entries whose mode is not 0755 (the exes) or 0644:
$odd"
  mkdir -p "$work/$arch"
  unzip -q "$zip" -d "$work/$arch" || { fail "cannot unzip $name.zip"; continue; }
  for text in README.txt LICENSE.txt; do
    file=$work/$arch/$name/$text
    [ "$(grep -c $'\r$' "$file")" = "$(wc -l < "$file")" ] && [ -s "$file" ] \
      || fail "$name/$text has a line without CRLF"
  done
  grep -q "^MIT License" "$work/$arch/$name/LICENSE.txt" && \
    grep -q "Copyright (c) 2026 The Velmo Tarvin authors" "$work/$arch/$name/LICENSE.txt" \
    || fail "$name/LICENSE.txt is not the project's MIT license"
  cmp -s <(tr -d '\r' < "$work/$arch/$name/LICENSE.txt") "$root/LICENSE" || fail "$name/LICENSE.txt is not LICENSE"
  for word in "$version" VelmoTarvin.ini vtdate Ctrl+Y "delay time" writ; do
    grep -q -- "$word" "$work/$arch/$name/README.txt" || fail "$name/README.txt does not mention $word"
  done
  # zipinfo -T prints each entry's time as yyyymmdd.hhmmss (UTC here).
  times=$(TZ=UTC zipinfo -T -l "$zip" | awk '/^-/ {print $8}' | sort -u)
  [ "$times" = "$commit_time" ] || fail "$name.zip's entries are dated $times, not $commit_time (the last commit)"
done
finish
