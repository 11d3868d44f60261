#!/usr/bin/env bash
# Builds the release a second time as another machine would: from a clone of
# the commit with a change not committed, on another filesystem (tmpfs:
# /dev/shm, or the folder that VT_RELEASE_OTHER_FILESYSTEM names), in a folder
# whose path has another length and which is group-writable and setgid, with
# umask 077, the time zone UTC+14 and another locale. Its dist/ and logs are
# kept in FOLDER for CompareReleases.sh; what it built on the other filesystem
# is removed.
#   BuildSecondRelease.sh FOLDER
. "$VT_RELEASE_TESTS/Common.sh"
set -e
folder=$1
rm -rf "$folder"
mkdir -p "$folder"

# The clone (sharing the checkout's objects), the exported sources, the three
# build folders and the stage took 17 MiB; a container's /dev/shm may have
# only 64.
needed_mib=40
other=${VT_RELEASE_OTHER_FILESYSTEM:-/dev/shm}
first_filesystem=$(stat -f -c %T "$root")
other_filesystem=$(stat -f -c %T "$other") \
  || { echo "FAILED: no folder $other for the second build; set VT_RELEASE_OTHER_FILESYSTEM" >&2; exit 1; }
if [ "$other_filesystem" = "$first_filesystem" ]; then
  echo "FAILED: $other is on $other_filesystem, as $root is; set VT_RELEASE_OTHER_FILESYSTEM to a folder on another filesystem" >&2
  exit 1
fi
free_mib=$(( $(df -P -k "$other" | awk 'NR == 2 {print $4}') / 1024 ))
if [ "$free_mib" -lt "$needed_mib" ]; then
  echo "FAILED: $other has $free_mib MiB free, the second build needs $needed_mib; set VT_RELEASE_OTHER_FILESYSTEM" >&2
  exit 1
fi

scratch=$(mktemp -d "$other/velmo-tarvin-second-release.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
# What is made beneath takes the folder's group and, for a folder, its setgid bit.
chmod 2775 "$scratch"
tree=$scratch/tree
[ "${#tree}" != "${#root}" ] || tree=$scratch/tree-of-another-length
umask 077

git clone --quiet --shared --no-checkout "$root" "$tree"
git -C "$tree" checkout --quiet --detach "$(git -C "$root" rev-parse HEAD)"
# The release is the commit's: a change not committed, here to a file that
# every artefact holds, must not reach it.
echo "A line not committed." >> "$tree/LICENSE"

# German, compiled here when the locale sources are installed (they need no
# root: LOCPATH); else whichever of C.UTF-8 and POSIX this run is not in.
if mkdir "$scratch/locales" && localedef -i de_DE -f UTF-8 "$scratch/locales/de_DE.UTF-8" >/dev/null 2>&1; then
  export LOCPATH=$scratch/locales
  other_locale=de_DE.UTF-8
elif [ "$(locale | sed -n 's/^LC_COLLATE="\{0,1\}\([^"]*\)"\{0,1\}$/\1/p')" = C.UTF-8 ]; then
  other_locale=POSIX
else
  other_locale=C.UTF-8
fi
# UTC+14, as on Kiritimati, written out so that it needs no time zone data.
other_zone='<+14>-14'

echo "second build in $tree ($other_filesystem; the first in $root, $first_filesystem):" \
  "umask $(umask), TZ=$other_zone, LC_ALL=$other_locale, folder $(stat -c %A "$scratch")"
status=0
TZ=$other_zone LANG=$other_locale LC_ALL=$other_locale VT_RELEASE_SKIP_DEPS=1 \
  bash "$VT_RELEASE_TESTS/BuildRelease.sh" "$tree" || status=$?
[ ! -d "$tree/dist" ] || cp -R "$tree/dist" "$folder/dist"
[ ! -d "$tree/build/release-logs" ] || cp -R "$tree/build/release-logs" "$folder/logs"
du -s -m "$scratch" | awk '{print "the second build took " $1 " MiB on '"$other"'"}'
exit "$status"
