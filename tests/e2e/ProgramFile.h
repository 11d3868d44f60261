// The built program that the end-to-end tests copy and start.
#pragma once

#include <filesystem>

#include "HostPath.h"

#ifndef VT_PROGRAM_FILE
#error "VT_PROGRAM_FILE names the program file under test"
#endif

namespace vt::e2e {

inline std::filesystem::path ProgramFile() { return HostToWindowsPath(VT_PROGRAM_FILE); }

}  // namespace vt::e2e
