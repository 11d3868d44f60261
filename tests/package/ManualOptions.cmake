# vtdate --help and the manual page name the same options: those listed in
# the help's "Options:" block and the tags of the page's OPTIONS section.
#   cmake -DVTDATE=... [-DEMULATOR=...] -DMANUAL=vtdate.1 -P ManualOptions.cmake
cmake_minimum_required(VERSION 3.25)
set(ENV{WINEDEBUG} "-all")
execute_process(COMMAND ${EMULATOR} ${VTDATE} --help OUTPUT_VARIABLE help RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "vtdate --help gave exit code ${code}")
endif()
string(REPLACE "\r" "" help "${help}")

# The help: in the lines after "Options:", each option that starts a line.
string(FIND "${help}" "\nOptions:\n" start)
if(start EQUAL -1)
  message(FATAL_ERROR "vtdate --help has no \"Options:\" block:\n${help}")
endif()
string(SUBSTRING "${help}" ${start} -1 options_block)
string(REGEX MATCHALL "\n  --[a-z][a-z0-9-]*" help_options "${options_block}")
string(REGEX REPLACE "\n  " "" help_options "${help_options}")

# The page: the first line after each .TP up to the next section.
file(READ "${MANUAL}" page)
string(FIND "${page}" "\n.SH OPTIONS\n" start)
if(start EQUAL -1)
  message(FATAL_ERROR "${MANUAL} has no OPTIONS section")
endif()
math(EXPR start "${start} + 12")  # from the newline that ends the heading
string(SUBSTRING "${page}" ${start} -1 options_section)
string(FIND "${options_section}" "\n.SH " end)
string(SUBSTRING "${options_section}" 0 ${end} options_section)
string(REGEX MATCHALL "\n\\.TP\n[^\n]*" tags "${options_section}")
set(page_options "")
foreach(tag IN LISTS tags)
  string(REPLACE "\\-" "-" tag "${tag}")
  if(tag MATCHES "(--[a-z][a-z0-9-]*)")
    list(APPEND page_options ${CMAKE_MATCH_1})
  endif()
endforeach()

list(SORT help_options)
list(SORT page_options)
if(NOT help_options)
  message(FATAL_ERROR "no option found in vtdate --help")
endif()
if(NOT help_options STREQUAL page_options)
  message(FATAL_ERROR "vtdate --help names ${help_options}\nbut the manual page names ${page_options}")
endif()
message(STATUS "both name ${help_options}")
