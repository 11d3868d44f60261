// A settings file in the Windows profile format, read and written through
// the system's own profile functions. The object holds only the path:
// creating it touches nothing on disk, and every write goes out at once.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class TIniFile {
public:
    explicit TIniFile(std::wstring fileName);

    const std::wstring& FileName() const { return FFileName; }

    // At most 2047 characters; the default when the file, section or key is
    // missing. The profile functions drop blanks around a value and one pair
    // of quotes enclosing it, from the default as well.
    std::string ReadString(std::string_view section, std::string_view key, std::string_view defaultValue) const;
    // By the integer-text rule; the default for a missing, empty or invalid value.
    std::int32_t ReadInteger(std::string_view section, std::string_view key, std::int32_t defaultValue) const;
    // On for any valid integer other than 0.
    bool ReadBool(std::string_view section, std::string_view key, bool defaultValue) const;

    // Each throws Exception "<path> に書き込めません" when the write fails.
    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view key, std::int32_t value);
    void WriteBool(std::string_view section, std::string_view key, bool value);

private:
    std::wstring FFileName;
};
