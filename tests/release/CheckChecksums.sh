#!/usr/bin/env bash
# dist/ holds the five files named after project()'s version, and
# SHA256SUMS, one line per artefact in sha256sum's format, checks them.
. "$VT_RELEASE_TESTS/Common.sh"
expected=$(printf '%s\n' "$(zip_name win32).zip" "$(zip_name win64).zip" "$deb_file" "$tarball_name.tar.gz" \
  SHA256SUMS | LC_ALL=C sort)
actual=$(cd "$dist" && ls -1 | LC_ALL=C sort)
[ "$actual" = "$expected" ] || fail "dist/ holds
$actual
and not
$expected"

listed=$(sed -n 's/^[0-9a-f]\{64\}  //p' "$dist/SHA256SUMS" | LC_ALL=C sort)
[ "$listed" = "$(grep -v '^SHA256SUMS$' <<<"$expected")" ] || fail "SHA256SUMS lists $listed"
[ "$(grep -cv '^[0-9a-f]\{64\}  [^ ]*$' "$dist/SHA256SUMS")" = 0 ] || fail "a line of SHA256SUMS is not in sha256sum's format"
(cd "$dist" && sha256sum -c SHA256SUMS) || fail "sha256sum -c SHA256SUMS"
finish
