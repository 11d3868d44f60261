#!/usr/bin/env bash
# Builds the release a second time from a copy of the tree in another folder:
# every file that git tracks or would track, as it stands, nothing built.
# The copy has no git history, so it is given the first build's date.
#   BuildSecondRelease.sh FOLDER
set -euo pipefail
. "$VT_RELEASE_TESTS/Common.sh"
folder=$1
rm -rf "$folder"
mkdir -p "$folder/tree"
git -C "$root" ls-files -z --cached --others --exclude-standard \
  | (cd "$root" && tar --null --files-from=- --ignore-failed-read -cf - 2>/dev/null) \
  | tar -xf - -C "$folder/tree"
SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct) VT_RELEASE_SKIP_DEPS=1 \
  bash "$VT_RELEASE_TESTS/BuildRelease.sh" "$folder/tree"
