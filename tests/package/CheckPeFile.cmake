# Checks a Windows program file as the loader will see it, from its PE
# header as objdump prints it: ASLR and DEP switched on (DYNAMIC_BASE and
# NX_COMPAT; HIGH_ENTROPY_VA too for x86-64), a .reloc section so that the
# image can be moved, and DLL imports among Windows' KnownDLLs only.
#   cmake -DOBJDUMP=x86_64-w64-mingw32-objdump -DEXE=prog.exe -P CheckPeFile.cmake
cmake_minimum_required(VERSION 3.25)

# The loader resolves imports before the program's first instruction, so no
# call of the program can say where they come from. Windows never looks for
# a KnownDLL beside the exe, only in System32; every other DLL it looks for
# beside the exe first, where a DLL of that name dropped into a download
# folder would run. These are KnownDLLs on every Windows from 7 to 11 (the
# list under HKLM\SYSTEM\CurrentControlSet\Control\Session Manager\KnownDLLs
# has more, varying with the version). Not here though every Windows has them:
# comctl32, uxtheme, version, winmm, ucrtbase and the api-ms-win-crt-* files.
set(known_dlls
  advapi32.dll comdlg32.dll gdi32.dll imm32.dll kernel32.dll msvcrt.dll ole32.dll oleaut32.dll rpcrt4.dll
  sechost.dll setupapi.dll shell32.dll shlwapi.dll user32.dll ws2_32.dll)

foreach(variable OBJDUMP EXE)
  if(NOT ${variable})
    message(FATAL_ERROR "CheckPeFile.cmake needs -D${variable}=...")
  endif()
endforeach()
if(NOT EXISTS "${EXE}")
  message(FATAL_ERROR "no such file: ${EXE}")
endif()
execute_process(COMMAND ${OBJDUMP} -p -h "${EXE}" OUTPUT_VARIABLE dump ERROR_VARIABLE errors RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} cannot read ${EXE}: ${errors}")
endif()

if(dump MATCHES "file format pei-x86-64")
  set(flags DYNAMIC_BASE NX_COMPAT HIGH_ENTROPY_VA)
elseif(dump MATCHES "file format pei-i386")
  set(flags DYNAMIC_BASE NX_COMPAT)
else()
  message(FATAL_ERROR "${EXE} is not a Windows program file for x86-64 or i686")
endif()

set(failures "")
# The flags are listed by name under the DllCharacteristics line.
string(REGEX MATCH "DllCharacteristics[^\n]*\n(\t\t\t\t\t[A-Z_]+\n)*" characteristics "${dump}")
foreach(flag IN LISTS flags)
  if(NOT characteristics MATCHES "\t${flag}\n")
    string(APPEND failures "  no ${flag} in the DllCharacteristics\n")
  endif()
endforeach()
if(NOT dump MATCHES "\n +[0-9]+ \\.reloc ")
  string(APPEND failures "  no .reloc section: Windows cannot move the image, whatever DYNAMIC_BASE says\n")
endif()

string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${dump}")
list(TRANSFORM imports REPLACE "^DLL Name: " "")
if(NOT imports)
  string(APPEND failures "  no imported DLL found: objdump's output is not what this check reads\n")
endif()
foreach(import IN LISTS imports)
  string(TOLOWER "${import}" dll)
  if(NOT dll IN_LIST known_dlls)
    string(APPEND failures "  imports ${dll}, which is not a KnownDLL: Windows looks for it beside the exe first\n")
  endif()
endforeach()

if(failures)
  message(FATAL_ERROR "${EXE}:\n${failures}")
endif()
string(REPLACE ";" " " flags "${flags}")
string(REPLACE ";" " " imports "${imports}")
message(STATUS "${EXE}: ${flags}, .reloc; imports ${imports}")
