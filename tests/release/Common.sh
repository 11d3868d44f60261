# shellcheck shell=bash
# What every release test needs; sourced, not run. Sets root, dist, version
# (1.0.0: the artefacts' names), project_version (1.0.0.0) and work (a fresh
# folder of the test's own), and defines fail and the artefacts' names.
set -uo pipefail
root=$VT_ROOT
dist=$VT_DIST
version=$VT_VERSION
project_version=$VT_PROJECT_VERSION
work=$VT_WORK
rm -rf "$work"
mkdir -p "$work"

failures=0
# Reports one failed check and goes on; the test fails at the end.
fail() { echo "FAILED: $*" >&2; failures=$((failures + 1)); }
# Ends the test: passed when no check failed.
finish() {
  [ "$failures" = 0 ] || { echo "$failures check(s) failed" >&2; exit 1; }
  echo "all checks passed"
}

# Reads an archive's listing with ls -l's modes in the first field and the
# name in field NAME_FIELD (dpkg-deb -c, tar -tv, zipinfo) and prints each
# entry whose mode is not the release's: 0755 for a folder and a program
# (a name that PROGRAMS, an extended regular expression, matches), 0644 for
# any other file, with no setgid or sticky bit anywhere.
#   odd_modes NAME_FIELD PROGRAMS < LISTING
odd_modes() {
  awk -v field="$1" -v programs="$2" '
    $1 ~ /^[-d]/ {
      expected = $1 ~ /^d/ || $field ~ programs ? "rwxr-xr-x" : "rw-r--r--"
      if (substr($1, 2) != expected) print $1, $field
    }'
}

zip_name() { echo "VelmoTarvin-$version-$1"; }
deb_file=vtdate_${version}_amd64.deb
tarball_name=vtdate-$version-linux-x86_64
