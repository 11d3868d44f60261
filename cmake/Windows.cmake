# Settings shared by every Windows target: wide API, small static exes that
# need no MinGW DLL beside them, dead code dropped at link time.
enable_language(RC)
add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601 WINVER=0x0601)
add_compile_options(-ffunction-sections -fdata-sections)
add_link_options(-static -static-libgcc -static-libstdc++ -Wl,--gc-sections)
if(CMAKE_BUILD_TYPE MATCHES "Rel")
  add_link_options(-s)
endif()
