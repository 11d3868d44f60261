# The icon, manifest and version record. The icon is drawn as a pixel map in
# icon/ and turned into its .ico at build time, so the picture stays reviewable.
# The manifest and the version record take project()'s version.
find_package(Perl REQUIRED)

function(vt_add_program_resources target)
  set(dir ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
  set(icon ${CMAKE_CURRENT_BINARY_DIR}/VelmoTarvin.ico)
  add_custom_command(
    OUTPUT ${icon}
    COMMAND ${PERL_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/make-icon.pl ${dir}/icon/MainIcon.txt ${icon}
    DEPENDS ${PROJECT_SOURCE_DIR}/tools/make-icon.pl ${dir}/icon/MainIcon.txt
    COMMENT "Drawing VelmoTarvin.ico"
    VERBATIM)
  set(manifest ${CMAKE_CURRENT_BINARY_DIR}/VelmoTarvin.manifest)
  configure_file(${dir}/VelmoTarvin.manifest.in ${manifest} @ONLY)
  set(rc ${dir}/VelmoTarvin.rc)
  # windres looks for the files that the .rc names in its include folders;
  # CMake's dependency scan does not see them, hence the explicit list.
  set_source_files_properties(${rc} PROPERTIES
    INCLUDE_DIRECTORIES "${dir};${CMAKE_CURRENT_BINARY_DIR};${VT_VERSION_INCLUDE_DIR}"
    OBJECT_DEPENDS "${icon};${manifest};${VT_VERSION_INCLUDE_DIR}/VtVersion.h")
  target_sources(${target} PRIVATE ${rc} ${icon})
endfunction()

if(TARGET VelmoTarvin)
  vt_add_program_resources(VelmoTarvin)
endif()
