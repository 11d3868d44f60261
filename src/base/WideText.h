// The one place where the program's UTF-8 texts meet Windows' UTF-16.
#pragma once

#include <string>
#include <string_view>

std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);
