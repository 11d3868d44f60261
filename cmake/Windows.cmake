# Settings shared by every Windows target: wide API, small static exes that
# need no MinGW DLL beside them, dead code dropped at link time.
enable_language(RC)
add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601 WINVER=0x0601)
add_compile_options(-ffunction-sections -fdata-sections)
add_link_options(-static -static-libgcc -static-libstdc++ -Wl,--gc-sections)
# ASLR and DEP, said in the PE header rather than left to the linker's
# defaults: a relocatable image (ld keeps its .reloc section for it), data
# that never runs, and on x86-64 the whole 64-bit address range.
add_link_options(-Wl,--dynamicbase -Wl,--nxcompat)
if(CMAKE_SYSTEM_PROCESSOR STREQUAL "x86_64")
  add_link_options(-Wl,--high-entropy-va)
endif()
if(CMAKE_BUILD_TYPE MATCHES "Rel")
  add_link_options(-s)
endif()
