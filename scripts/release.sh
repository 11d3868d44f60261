#!/usr/bin/env bash
# Makes the release from a clean state and writes dist/:
#   VelmoTarvin-V-win64.zip, VelmoTarvin-V-win32.zip   the portable program
#   vtdate_V_amd64.deb, vtdate-V-linux-x86_64.tar.gz    vtdate for Linux, with its
#                                                       manual page and bash completion
#   SHA256SUMS                                          one line per file
# with V project()'s version (1.0.0). Its own build folders build/release-*
# leave the presets' folders alone.
#
# It builds the commit, not the working tree: git's HEAD, exported into
# build/release-source, so that changed and untracked files stay out (they
# are named when there are any).
#
# The same commit gives the same bytes wherever and whenever it is built,
# whatever the filesystem, umask, locale and time zone: every time stamp is
# the commit's (SOURCE_DATE_EPOCH, or as given), no path of the build machine
# is kept, entries are sorted, owned by root, with modes set here, compressed
# without a time of their own, and the package's size is counted from its
# files' sizes.
#
#   bash scripts/release.sh
set -euo pipefail

# Braces make bash read the whole file before it runs any of it, so that an
# edit meanwhile cannot change a release half-way.
{
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
cd "$root"

umask 022
export TZ=UTC LC_ALL=C
commit=$(git -C "$root" rev-parse --verify --quiet 'HEAD^{commit}' 2>/dev/null) \
  || { echo "release: $root has no git commit to build; the release is built from git's HEAD" >&2; exit 1; }
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct "$commit")
fi
export SOURCE_DATE_EPOCH

maintainer='The Velmo Tarvin authors <velmo-tarvin@users.noreply.example.org>'
build=$root/build
dist=$root/dist
stage=$build/release-stage
log=$build/release-logs
source=$build/release-source

[ -n "${VT_RELEASE_SKIP_DEPS:-}" ] || bash scripts/install-deps.sh </dev/null

rm -rf "$build"/release-win64 "$build"/release-win32 "$build"/release-linux "$source" "$stage" "$log" "$dist"
mkdir -p "$source" "$stage" "$log" "$dist"

changes=$(git -C "$root" status --porcelain --untracked-files=all)
if [ -n "$changes" ]; then
  echo "release: building commit $commit; these changes in the working tree are left out:"
  sed 's/^/  /' <<<"$changes"
fi
# What git tracks in the commit, nothing else, with the line ends committed
# whatever this clone's settings; the folder's name is mapped away in the
# build (cmake/Release.cmake).
git -C "$root" -c core.autocrlf=false -c core.eol=lf archive --format=tar "$commit" | tar -x -C "$source"
cd "$source"

# Configures and builds one release, only the programs that ship:
#   build_release NAME "TARGET..." CMAKE_ARGUMENT...
build_release() {
  local name=$1 targets=$2; shift 2
  local folder=$build/release-$name
  echo "release: building $name"
  # shellcheck disable=SC2086 # the targets are words
  if ! cmake -S "$source" -B "$folder" -G "Unix Makefiles" -DVT_RELEASE=ON -DVT_TESTS=OFF "$@" \
         >"$log/$name.log" 2>&1 ||
     ! cmake --build "$folder" -j 2 --target $targets >>"$log/$name.log" 2>&1; then
    cat "$log/$name.log" >&2
    echo "release: the $name build failed" >&2
    exit 1
  fi
}
build_release win64 "VelmoTarvin vtdate" --toolchain "$source/cmake/mingw-x86_64.cmake" -DCMAKE_BUILD_TYPE=MinSizeRel
build_release win32 "VelmoTarvin vtdate" --toolchain "$source/cmake/mingw-i686.cmake" -DCMAKE_BUILD_TYPE=MinSizeRel
build_release linux vtdate -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_COMPILER=gcc -DCMAKE_CXX_COMPILER=g++

version=$(cat "$build/release-linux/release-version.txt")
echo "release: version $version, dated $(date -u -d "@$SOURCE_DATE_EPOCH" '+%Y-%m-%d %H:%M:%S UTC')"

# Every file and folder under $1 gets the release's time.
stamp() { find "$1" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +; }
# Every file and folder under $1 gets the release's mode, whatever the umask,
# a setgid folder above or the filesystem gave it: a folder 0755 without
# setgid, a program (installed here with its owner's execute bit) 0755, any
# other file 0644.
set_modes() {
  find "$1" -type d -exec chmod u=rwx,go=rx,a-st {} +
  find "$1" -type f -perm -u=x -exec chmod 0755 {} +
  find "$1" -type f ! -perm -u=x -exec chmod 0644 {} +
}
# A text file with Windows line ends, for Notepad.
crlf() { sed 's/\r$//; s/$/\r/' "$1"; }

# The portable zips: one top folder with the two exes and two texts.
for arch in win64 win32; do
  name=VelmoTarvin-$version-$arch
  folder=$stage/$arch/$name
  mkdir -p "$folder"
  install -m 755 "$build/release-$arch/src/app/VelmoTarvin.exe" "$build/release-$arch/src/cli/vtdate.exe" "$folder/"
  sed "s/@VERSION@/$version/g" packaging/README.txt > "$stage/README.txt"
  crlf "$stage/README.txt" > "$folder/README.txt"
  crlf LICENSE > "$folder/LICENSE.txt"
  set_modes "$stage/$arch"
  stamp "$stage/$arch"
  # -X leaves out the owner and the extra time fields, -D the folder entry.
  (cd "$stage/$arch" && find "$name" -type f | sort | zip -q -X -D -9 "$dist/$name.zip" -@)
done

# What cmake --install puts in place: bin/vtdate, its manual page and its
# bash completion.
install_root=$stage/linux-install
cmake --install "$build/release-linux" --prefix "$install_root" >>"$log/linux.log"
vtdate=$install_root/bin/vtdate
manual=$install_root/share/man/man1/vtdate.1
completion=$install_root/share/bash-completion/completions/vtdate

# The tarball, for Linux systems without dpkg.
name=vtdate-$version-linux-x86_64
folder=$stage/tar/$name
mkdir -p "$folder"
install -m 755 "$vtdate" "$folder/vtdate"
install -m 644 "$manual" "$folder/vtdate.1"
install -m 644 "$completion" "$folder/vtdate.bash-completion"
install -m 644 LICENSE "$folder/LICENSE"
set_modes "$stage/tar"
stamp "$stage/tar"
tar --sort=name --format=gnu --owner=0 --group=0 --numeric-owner --mtime="@$SOURCE_DATE_EPOCH" \
  -C "$stage/tar" -cf - "$name" | gzip -9 -n > "$dist/$name.tar.gz"

# The Debian package, a native one: the version is the program's own.
package=$stage/deb
docs=$package/usr/share/doc/vtdate
completions=$package/usr/share/bash-completion/completions
mkdir -p "$package/DEBIAN" "$package/usr/bin" "$package/usr/share/man/man1" "$completions" "$docs"
install -m 755 "$vtdate" "$package/usr/bin/vtdate"
gzip -9 -n < "$manual" > "$package/usr/share/man/man1/vtdate.1.gz"
# Where bash-completion loads it from when vtdate is first completed.
install -m 644 "$completion" "$completions/vtdate"
{
  echo "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"
  echo "Upstream-Name: Velmo Tarvin"
  echo
  echo "Files: *"
  echo "Copyright: 2026 The Velmo Tarvin authors"
  echo "License: Expat"
  echo
  echo "License: Expat"
  # The license's text without its title and copyright line, indented, with
  # " ." for an empty line.
  sed -n '/^Permission is hereby granted/,$p' LICENSE | sed 's/^$/./; s/^/ /'
} > "$docs/copyright"
{
  echo "vtdate ($version) unstable; urgency=medium"
  echo
  echo "  * First release: ordinal dates to calendar dates and back, on the"
  echo "    command line, by the rules of the Velmo Tarvin window."
  echo
  echo " -- $maintainer  $(date -u -R -d "@$SOURCE_DATE_EPOCH")"
} | gzip -9 -n > "$docs/changelog.gz"
# Lintian's notes that stay, each with its reason.
overrides=$package/usr/share/lintian/overrides
mkdir -p "$overrides"
cat > "$overrides/vtdate" <<OVERRIDES
# Compiled with -D_FORTIFY_SOURCE=2, but no call in vtdate has a buffer whose size the compiler knows.
vtdate: hardening-no-fortify-functions [usr/bin/vtdate]
# The .comment section is the compiler's version note, a few bytes that the linker's -s keeps.
vtdate: binary-has-unneeded-section .comment [usr/bin/vtdate]
OVERRIDES
# The newest glibc symbol version that vtdate asks for is the glibc it needs.
glibc=$(objdump -T "$vtdate" | grep -o 'GLIBC_[0-9.]*' | sed 's/GLIBC_//' | sort -V | tail -n 1)
[ -n "$glibc" ] || { echo "release: vtdate asks for no glibc symbol version" >&2; exit 1; }
# Installed-Size counts what the package installs (all but DEBIAN/, the top
# folder too) as dpkg-gencontrol does: a file's size rounded up to KiB, 1 KiB
# for a folder or link. Not du: a folder's own size is the filesystem's.
installed_kib=$(cd "$package" && find . -path ./DEBIAN -prune -o -printf '%y %s\n' \
  | awk '{ kib += $1 == "f" ? int(($2 + 1023) / 1024) : 1 } END { print kib }')
cat > "$package/DEBIAN/control" <<CONTROL
Package: vtdate
Version: $version
Architecture: amd64
Maintainer: $maintainer
Installed-Size: $installed_kib
Depends: libc6 (>= $glibc)
Section: utils
Priority: optional
Description: convert ordinal dates to calendar dates and back
 vtdate converts dates by the rules of the Velmo Tarvin window: YYDDD and
 YYYYDDD (a year and the day of the year) to the calendar date, and YYMMDD
 and YYYYMMDD to the day of the year. It takes entries as arguments or, as a
 filter, one entry per line of standard input, with one output line for each
 input line.
CONTROL
(cd "$package" && find usr -type f | sort | xargs md5sum) > "$package/DEBIAN/md5sums"
set_modes "$package"
stamp "$package"
# --root-owner-group: every entry owned by root, as fakeroot would give;
# dpkg-deb sorts the entries and clamps their times to SOURCE_DATE_EPOCH.
dpkg-deb --root-owner-group -Zxz --build "$package" "$dist/vtdate_${version}_amd64.deb" >/dev/null

(cd "$dist" && sha256sum -- *.zip *.deb *.tar.gz | sort -k 2 > SHA256SUMS)
echo "release: dist/ holds"
(cd "$dist" && cat SHA256SUMS)
exit
}
