# The icon, manifest and version record. The icon is drawn as a pixel map in
# icon/ and turned into its .ico at build time, so the picture stays reviewable.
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
  set(rc ${dir}/VelmoTarvin.rc)
  # windres looks for the files that the .rc names in its include folders;
  # CMake's dependency scan does not see them, hence the explicit list.
  set_source_files_properties(${rc} PROPERTIES
    INCLUDE_DIRECTORIES "${dir};${CMAKE_CURRENT_BINARY_DIR}"
    OBJECT_DEPENDS "${icon};${dir}/VelmoTarvin.manifest")
  target_sources(${target} PRIVATE ${rc} ${icon})
endfunction()

if(TARGET VelmoTarvin)
  vt_add_program_resources(VelmoTarvin)
endif()
