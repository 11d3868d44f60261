// Where the settings live: beside the running exe, with its extension
// replaced by ".ini".
#pragma once

#include <string>
#include <string_view>

// The rule alone: cut before the last "." unless a "\\" or ":" comes after
// it, then append ".ini".
std::wstring SettingsPathFor(std::wstring_view exePath);

// The rule applied to the running exe's full path (any length), with any
// 8.3 alias in it expanded to the real name.
std::wstring SettingsFilePath();
