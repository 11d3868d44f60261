# Cross-compiles the 32-bit release with MinGW-w64's posix-thread g++.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)
set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER i686-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/i686-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# The test exes run under 32-bit Wine through qemu-user, which needs the
# session that scripts/wine-session.sh opens with VT_WINEARCH=win32.
cmake_path(SET VT_WINE32_RUN NORMALIZE "${CMAKE_CURRENT_LIST_DIR}/../scripts/wine32-run.sh")
set(CMAKE_CROSSCOMPILING_EMULATOR ${VT_WINE32_RUN})
