#!/usr/bin/env bash
# Checks that a Linux program is hardened, from what readelf reads in it:
# a position-independent executable, full RELRO (GNU_RELRO and BIND_NOW),
# a stack that does not run, stack protection, no symbol table, and no
# library but glibc's.
#   CheckElfFile.sh PROGRAM
set -uo pipefail
program=$1
status=0
fail() { echo "FAILED: $program: $*" >&2; status=1; }

header=$(readelf -W -h "$program") || { echo "FAILED: readelf cannot read $program" >&2; exit 1; }
segments=$(readelf -W -l "$program")
dynamic=$(readelf -W -d "$program")
sections=$(readelf -W -S "$program")
imports=$(readelf -W --dyn-syms "$program" | awk '$7 == "UND" {print $8}' | sed 's/@.*//')

grep -q 'Type: *DYN' <<<"$header" && grep -q 'Flags:.*PIE' <<<"$dynamic" || fail "not a PIE"
grep -q 'GNU_RELRO' <<<"$segments" || fail "no GNU_RELRO segment"
grep -Eq '\(FLAGS\).*BIND_NOW|\(FLAGS_1\).*NOW' <<<"$dynamic" || fail "no BIND_NOW: RELRO is partial"
grep -q 'GNU_STACK.* RW ' <<<"$segments" || fail "the stack is executable"
grep -q ' \.symtab ' <<<"$sections" && fail "not stripped: it has a symbol table"
grep -qx '__stack_chk_fail' <<<"$imports" || fail "no stack protector (__stack_chk_fail is not imported)"
# _FORTIFY_SOURCE shows in the program only where a call's buffer size is
# known when compiling (its __*_chk form); TryDeb.sh checks the flag itself.
fortified=$(grep -Ec '^__[a-z_]+_chk$' <<<"$imports")
needed=$(sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' <<<"$dynamic")
for library in $needed; do
  case "$library" in
    libc.so.6|libm.so.6|ld-linux-x86-64.so.2) ;;  # all three are glibc's (package libc6)
    *) fail "needs $library, not only glibc" ;;
  esac
done
[ -n "$needed" ] || fail "links no library: not a dynamic program"
[ "$status" = 0 ] && echo "$program: PIE, full RELRO, stack protector, stripped;" \
  "$fortified fortified call(s); needs" $needed
exit "$status"
