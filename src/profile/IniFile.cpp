#include "IniFile.h"

#include <windows.h>

#include <iterator>
#include <utility>

#include "PathNames.h"
#include "date/DateTime.h"
#include "base/Exceptions.h"
#include "base/WideText.h"

namespace {

// The profile functions take at most MAX_PATH - 1 characters. A longer path
// goes through the short form of its folder (the name itself stays, so a
// file not yet there is created under its real name); where the folder has
// no short form the path stays as it is and the call fails like any other.
std::wstring PathForProfileFunctions(const std::wstring& fileName)
{
    if (fileName.size() < MAX_PATH)
        return fileName;
    const auto slash = fileName.find_last_of(L'\\');
    if (slash == std::wstring::npos || slash == 0)
        return fileName;
    return ShortPathName(fileName.substr(0, slash)) + fileName.substr(slash);
}

}  // namespace

TIniFile::TIniFile(std::wstring fileName) : FFileName(std::move(fileName)) {}

std::string TIniFile::ReadString(std::string_view section, std::string_view key, std::string_view defaultValue) const
{
    // The function cuts a longer value to fit, terminator included.
    wchar_t buffer[2048];
    const DWORD length = GetPrivateProfileStringW(Widen(section).c_str(), Widen(key).c_str(),
                                                  Widen(defaultValue).c_str(), buffer,
                                                  static_cast<DWORD>(std::size(buffer)),
                                                  PathForProfileFunctions(FFileName).c_str());
    return Narrow(std::wstring_view(buffer, length));
}

std::int32_t TIniFile::ReadInteger(std::string_view section, std::string_view key, std::int32_t defaultValue) const
{
    // A missing key is the usual case at a first start: no exception for it.
    std::int32_t value = 0;
    return TryReadIntegerText(ReadString(section, key, ""), value) ? value : defaultValue;
}

bool TIniFile::ReadBool(std::string_view section, std::string_view key, bool defaultValue) const
{
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void TIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value)
{
    // The function keeps the file's own encoding (ANSI, or UTF-16 after a
    // byte-order mark) and makes a new file ANSI; the program writes only
    // ASCII, which reads back the same from either.
    if (!WritePrivateProfileStringW(Widen(section).c_str(), Widen(key).c_str(), Widen(value).c_str(),
                                    PathForProfileFunctions(FFileName).c_str()))
        throw Exception(Narrow(FFileName) + " に書き込めません");
}

void TIniFile::WriteInteger(std::string_view section, std::string_view key, std::int32_t value)
{
    WriteString(section, key, IntegerText(value));
}

void TIniFile::WriteBool(std::string_view section, std::string_view key, bool value)
{
    WriteString(section, key, value ? "1" : "0");
}
