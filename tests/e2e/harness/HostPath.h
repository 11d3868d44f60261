// The tests run under Wine but learn their file paths from CMake on the
// Linux side; Wine shows the Linux root as drive Z:.
#pragma once

#include <string>
#include <string_view>

namespace vt::e2e {

// "/work/x/y.exe" -> L"Z:\work\x\y.exe"; a path that is already a Windows
// path comes back with its slashes turned into backslashes.
std::wstring HostToWindowsPath(std::string_view path);

// L"Z:\work\x" -> "/work/x", for handing a path to a Linux program.
std::string WindowsToHostPath(std::wstring_view path);

}  // namespace vt::e2e
