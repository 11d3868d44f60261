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

zip_name() { echo "VelmoTarvin-$version-$1"; }
deb_file=vtdate_${version}_amd64.deb
tarball_name=vtdate-$version-linux-x86_64
