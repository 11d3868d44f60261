# vtdate --version names project()'s version.
#   cmake -DVTDATE=... [-DEMULATOR=...] -DVERSION=1.0.0.0 -P VtDateVersion.cmake
cmake_minimum_required(VERSION 3.25)
set(ENV{WINEDEBUG} "-all")
execute_process(COMMAND ${EMULATOR} ${VTDATE} --version OUTPUT_VARIABLE output RESULT_VARIABLE code)
if(NOT code EQUAL 0 OR NOT output STREQUAL "vtdate ${VERSION}\n")
  message(FATAL_ERROR "vtdate --version printed \"${output}\" with exit code ${code}, not \"vtdate ${VERSION}\"")
endif()
