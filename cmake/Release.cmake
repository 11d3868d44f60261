# A release build (scripts/release.sh, -DVT_RELEASE=ON): no path or time of
# the build machine in the files, so that two builds of one commit give the
# same bytes, and on Linux a hardened, stripped vtdate that needs only glibc.
# The Windows exes' hardening applies to every build (cmake/Windows.cmake).

# The build folder may lie inside the source folder (scripts/release.sh puts
# it beside); GCC tries the last map given first, so the build folder's comes
# last.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${PROJECT_BINARY_DIR}=build)

if(WIN32)
  # The PE header's time stamp would be the link's; a separate strip would
  # write it back, hence -s at the link (cmake/Windows.cmake).
  add_link_options(-Wl,--no-insert-timestamp)
else()
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  include(CheckPIESupported)
  check_pie_supported()
  add_compile_definitions(_FORTIFY_SOURCE=2)
  add_compile_options(-fstack-protector-strong)
  # Full RELRO; stripped at the link; the C++ runtime linked in, so that
  # glibc is the one library the program needs.
  add_link_options(-Wl,-z,relro,-z,now -s -static-libstdc++ -static-libgcc)
endif()
