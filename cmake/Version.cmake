# The program's one version is project()'s. The resource scripts read it from
# a generated header; the release script reads the release's name from a file.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/VtVersion.h CONTENT [[
// Generated from project() by cmake/Version.cmake.
#pragma once
#define VT_VERSION_MAJOR @PROJECT_VERSION_MAJOR@
#define VT_VERSION_MINOR @PROJECT_VERSION_MINOR@
#define VT_VERSION_PATCH @PROJECT_VERSION_PATCH@
#define VT_VERSION_TWEAK @PROJECT_VERSION_TWEAK@
#define VT_VERSION_TEXT "@PROJECT_VERSION@"
]] @ONLY)
# The release's name: the first three parts (1.0.0 for 1.0.0.0).
set(VT_RELEASE_VERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH})
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/release-version.txt CONTENT "${VT_RELEASE_VERSION}\n")
set(VT_VERSION_INCLUDE_DIR ${PROJECT_BINARY_DIR}/generated)
