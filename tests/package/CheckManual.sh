#!/usr/bin/env bash
# The manual page passes mandoc's lint and renders through man(1) with every
# groff warning switched on and nothing printed on standard error; it has
# every section a user looks for, and names the release's version.
#   CheckManual.sh PAGE VERSION
set -uo pipefail
page=$1
version=$2
status=0
for tool in mandoc man; do
  command -v "$tool" >/dev/null || { echo "no $tool: scripts/install-deps.sh installs it" >&2; exit 1; }
done
lint=$(mandoc -Tlint -W all "$page" 2>&1)
if [ -n "$lint" ]; then
  echo "mandoc -Tlint reports:" >&2
  echo "$lint" >&2
  status=1
fi
warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
if [ -n "$warnings" ]; then
  echo "man --warnings -l prints:" >&2
  echo "$warnings" >&2
  status=1
fi
rendered=$(MANWIDTH=80 man -l "$page" 2>/dev/null)
for section in NAME SYNOPSIS DESCRIPTION OPTIONS 'EXIT STATUS' EXAMPLES 'SEE ALSO'; do
  grep -qx "$section" <<<"$rendered" || { echo "no section $section in the rendered page" >&2; status=1; }
done
grep -q 'date(1)' <<<"$rendered" || { echo "SEE ALSO does not name date(1)" >&2; status=1; }
grep -q "^Velmo Tarvin $version " <<<"$rendered" || { echo "the page's footer does not name Velmo Tarvin $version" >&2; status=1; }
exit "$status"
