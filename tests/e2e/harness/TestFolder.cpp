#include "TestFolder.h"

#include <windows.h>

#include <stdexcept>
#include <string>
#include <system_error>

#include "base/WideText.h"

namespace vt::e2e {

namespace fs = std::filesystem;

TTestFolder::TTestFolder(std::string_view testName, const fs::path& program)
{
    wchar_t temp[MAX_PATH + 1];
    if (GetTempPathW(MAX_PATH + 1, temp) == 0)
        throw std::runtime_error("no temp folder");
    // The process id keeps parallel runs apart; a folder left by a crashed
    // run of the same id is cleared first.
    const std::wstring name = L"vt-e2e-" + Widen(testName) + L"-" + std::to_wstring(GetCurrentProcessId());
    FFolder = fs::path(temp) / name;
    fs::remove_all(FFolder);
    fs::create_directories(FFolder);
    FProgram = FFolder / L"VelmoTarvin.exe";
    fs::copy_file(program, FProgram);
}

TTestFolder::~TTestFolder()
{
    std::error_code ignored;
    fs::remove_all(FFolder, ignored);
}

fs::path TTestFolder::SettingsFile() const
{
    fs::path ini = FProgram;
    return ini.replace_extension(L".ini");
}

}  // namespace vt::e2e
