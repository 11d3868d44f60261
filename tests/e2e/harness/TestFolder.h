// A fresh folder per test with its own copy of the program, so that the
// settings file beside the copy belongs to that test alone.
#pragma once

#include <filesystem>
#include <string_view>

namespace vt::e2e {

class TTestFolder
{
public:
    // Copies the program file into a new, empty folder under the temp folder.
    TTestFolder(std::string_view testName, const std::filesystem::path& program);
    ~TTestFolder();
    TTestFolder(const TTestFolder&) = delete;
    TTestFolder& operator=(const TTestFolder&) = delete;

    const std::filesystem::path& Folder() const { return FFolder; }
    const std::filesystem::path& Program() const { return FProgram; }
    // The settings file that the copy reads and writes.
    std::filesystem::path SettingsFile() const;

private:
    std::filesystem::path FFolder;
    std::filesystem::path FProgram;
};

}  // namespace vt::e2e
