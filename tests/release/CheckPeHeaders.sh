#!/usr/bin/env bash
# The four exes in the zips as Windows' loader sees them: ASLR and DEP in the
# PE header, and imports from system DLLs only (tests/package/CheckPeFile.cmake).
. "$VT_RELEASE_TESTS/Common.sh"
for arch in win64 win32; do
  name=$(zip_name "$arch")
  unzip -q "$dist/$name.zip" '*.exe' -d "$work/$arch" || { fail "cannot unzip $name.zip"; continue; }
  for exe in VelmoTarvin.exe vtdate.exe; do
    cmake -DOBJDUMP=x86_64-w64-mingw32-objdump -DEXE="$work/$arch/$name/$exe" \
      -P "$root/tests/package/CheckPeFile.cmake" || fail "$name/$exe"
  done
done
finish
