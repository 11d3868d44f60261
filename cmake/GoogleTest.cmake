# GoogleTest from Debian's sources, built with the same compiler and flags as our code.
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
add_subdirectory(${VT_GTEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)

# vt_add_gtest(name SOURCES a.cpp ... LIBS lib ... [NO_MAIN] [NO_TEST])
# One executable, registered with ctest as a single test: under Wine every
# test process costs a start, so cases are not listed one by one. NO_TEST
# leaves the registration to the caller (a driver that needs a faked clock).
function(vt_add_gtest name)
  cmake_parse_arguments(ARG "NO_MAIN;NO_TEST" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  vt_warnings(${name})
  if(ARG_NO_MAIN)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} gtest)
  else()
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} gtest gtest_main)
  endif()
  if(NOT ARG_NO_TEST)
    add_test(NAME ${name} COMMAND ${name})
  endif()
endfunction()
