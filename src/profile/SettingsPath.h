// Where the settings live: beside the running exe, with its extension
// replaced by ".ini".
#pragma once

#include <string>
#include <string_view>

// The rule alone: cut before the last "." unless a "\\" or ":" comes after
// it, then append ".ini".
std::wstring SettingsPathFor(std::wstring_view exePath);

// The rule applied to the running exe's full path (any length).
std::wstring SettingsFilePath();
