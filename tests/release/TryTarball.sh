#!/usr/bin/env bash
# The tarball for Linux systems without dpkg: one top folder with vtdate,
# its manual page, its bash completion and the license, owned by root, 0755
# for the folder and vtdate and 0644 for the rest; the same vtdate and
# completion as the package's.
. "$VT_RELEASE_TESTS/Common.sh"
tarball=$dist/$tarball_name.tar.gz
expected=$(printf '%s\n' "$tarball_name/" "$tarball_name/LICENSE" "$tarball_name/vtdate" "$tarball_name/vtdate.1" \
  "$tarball_name/vtdate.bash-completion")
actual=$(tar -tzf "$tarball" | LC_ALL=C sort)
[ "$actual" = "$expected" ] || fail "the tarball holds
$actual"
owners=$(tar -tvzf "$tarball" | awk '{print $2}' | sort -u)
[ "$owners" = "0/0" ] || fail "entries owned by $owners, not root's 0/0"
odd=$(tar -tvzf "$tarball" | odd_modes 6 '/vtdate$')
[ -z "$odd" ] || fail "entries whose mode is not 0755 (the folder, vtdate) or 0644:
$odd"
tar -xzf "$tarball" -C "$work" || { fail "cannot unpack the tarball"; finish; }
folder=$work/$tarball_name
[ -x "$folder/vtdate" ] || fail "vtdate is not executable"
[ "$("$folder/vtdate" 1999365)" = "1999/12/31" ] || fail "vtdate 1999365 does not print 1999/12/31"
cmp -s "$folder/LICENSE" "$root/LICENSE" || fail "LICENSE is not the project's"
cmp -s "$folder/vtdate.1" "$root/build/release-linux/src/cli/vtdate.1" || fail "vtdate.1 is not the page that was built"
grep -q "^\.TH VTDATE 1 .* \"Velmo Tarvin $version\"" "$folder/vtdate.1" || fail "vtdate.1 does not name version $version"
dpkg-deb --fsys-tarfile "$dist/$deb_file" | tar -xOf - ./usr/bin/vtdate | cmp -s - "$folder/vtdate" \
  || fail "the tarball's vtdate is not the package's"
dpkg-deb --fsys-tarfile "$dist/$deb_file" | tar -xOf - ./usr/share/bash-completion/completions/vtdate \
  | cmp -s - "$folder/vtdate.bash-completion" || fail "the tarball's vtdate.bash-completion is not the package's"
finish
