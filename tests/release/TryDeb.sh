#!/usr/bin/env bash
# The Debian package as a user gets it, without installing it: its files,
# their modes, its Installed-Size, its vtdate run, hardened, its manual page
# rendered, its bash completion where bash-completion loads it and
# completing, and lintian clean.
. "$VT_RELEASE_TESTS/Common.sh"
deb=$dist/$deb_file
completion=./usr/share/bash-completion/completions/vtdate
expected=$(printf '%s\n' ./usr/bin/vtdate "$completion" ./usr/share/doc/vtdate/changelog.gz \
  ./usr/share/doc/vtdate/copyright ./usr/share/lintian/overrides/vtdate ./usr/share/man/man1/vtdate.1.gz)
actual=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | LC_ALL=C sort)
[ "$actual" = "$expected" ] || fail "the package holds
$actual"
listing=$(dpkg-deb -c "$deb")
owners=$(awk '{print $2}' <<<"$listing" | sort -u)
[ "$owners" = "root/root" ] || fail "entries owned by $owners, not root/root"
odd=$(odd_modes 6 '^\./usr/bin/vtdate$' <<<"$listing")
[ -z "$odd" ] || fail "entries whose mode is not 0755 (folders, vtdate) or 0644:
$odd"
# Installed-Size as dpkg-gencontrol counts what is installed: each file's size
# rounded up to KiB, 1 KiB for each folder; from the package's own listing, so
# that the filesystem it was built on cannot show.
counted=$(awk '{ kib += $1 ~ /^-/ ? int(($3 + 1023) / 1024) : 1 } END { print kib }' <<<"$listing")
installed_size=$(dpkg-deb -f "$deb" Installed-Size)
[ "$installed_size" = "$counted" ] || fail "Installed-Size is $installed_size KiB, its entries count $counted"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's version is not $version"
# Debian policy: a completion is a plain file, 0644, no program of its own.
completion_mode=$(awk -v name="$completion" '$6 == name {print $1}' <<<"$listing")
[ "$completion_mode" = "-rw-r--r--" ] || fail "$completion has mode $completion_mode, not 0644"

dpkg-deb -x "$deb" "$work/root" || { fail "dpkg-deb -x"; finish; }
vtdate=$work/root/usr/bin/vtdate
output=$("$vtdate" 1999365 19991231)
[ "$output" = $'1999/12/31\n365' ] || fail "vtdate 1999365 19991231 printed \"$output\""
[ "$("$vtdate" --version)" = "vtdate $project_version" ] || fail "vtdate --version is not vtdate $project_version"
bash "$VT_RELEASE_TESTS/CheckElfFile.sh" "$vtdate" || fail "vtdate is not hardened"
# What the program cannot show: every source of it compiled fortified and
# optimised (fortification needs optimisation), with the stack protector.
commands=$root/build/release-linux/compile_commands.json
compiled=$(grep -c '"command":.*/src/' "$commands")
hardened=$(grep '"command":.*/src/' "$commands" | grep -- '-D_FORTIFY_SOURCE=2 ' | grep -- ' -O[23s] ' \
  | grep -c -- ' -fstack-protector-strong ')
[ "$compiled" -gt 0 ] && [ "$hardened" = "$compiled" ] \
  || fail "$hardened of the $compiled compiled sources of the Linux release have -D_FORTIFY_SOURCE=2, -O2 or more and -fstack-protector-strong"

page=$work/root/usr/share/man/man1/vtdate.1.gz
warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >"$work/vtdate.txt")
[ -z "$warnings" ] || fail "man --warnings -l vtdate.1.gz printed: $warnings"
grep -q '^SYNOPSIS' "$work/vtdate.txt" && grep -q 'vtdate \[options\]' "$work/vtdate.txt" \
  || fail "the manual page does not render: $(head -n 5 "$work/vtdate.txt")"
git -C "$root" show HEAD:packaging/vtdate.bash-completion | cmp -s - "$work/root/$completion" \
  || fail "$completion is not packaging/vtdate.bash-completion of the commit"
# The file as bash-completion sources it, without bash-completion itself.
offered=$(bash -c '. "$1" && COMP_WORDS=(vtdate --count=excel1) COMP_CWORD=1 && _vtdate && echo "${COMPREPLY[*]}"' \
  completion "$work/root/$completion" 2>&1)
[ "$offered" = "--count=excel1904" ] || fail "the package's completion of vtdate --count=excel1 offered \"$offered\""
zcat "$work/root/usr/share/doc/vtdate/changelog.gz" | head -n 1 | grep -q "^vtdate ($version)" \
  || fail "the changelog's first entry is not $version"

# Every tag, overridden ones too, shown in the log; errors and warnings fail.
lintian --fail-on error,warning --display-info --show-overrides "$deb" || fail "lintian --fail-on error,warning"
finish
