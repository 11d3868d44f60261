#include "MainFormFixture.h"

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/Handles.h"
#include "profile/SettingsPath.h"
#include "toolkit/Application.h"

namespace {

// Wine keeps the profile files it has read or written and reads one again
// only when its last-write time has changed. A file written here within the
// same clock tick as the window's last save would read as that save, so
// every file written gets a last-write time of its own.
void StampUniqueWriteTime(const std::wstring& path)
{
    static ULONGLONG written = 0;
    constexpr ULONGLONG Year2001 = 126227808000000000ULL;   // 100 ns units since 1601
    const ULONGLONG stamp = Year2001 + ++written * 10000000ULL;
    const FILETIME time{static_cast<DWORD>(stamp), static_cast<DWORD>(stamp >> 32)};
    const TFileHandle file(CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file)
        SetFileTime(file.Get(), nullptr, nullptr, &time);
}

} // namespace

void MainFormTest::SetUp()
{
    Beeps = 0;
    Errors.clear();
    Application.OnMessageBeep = [this](UINT type) {
        EXPECT_EQ(type, 0u);
        ++Beeps;
    };
    Application.OnException = [this](const std::exception& error) { Errors.emplace_back(error.what()); };
    Application.SetTitle("VelmoTarvin");
    WriteSettings(std::nullopt);
}

void MainFormTest::TearDown()
{
    EndWindow();
    Pump();
    Application.OnMessageBeep = nullptr;
    Application.OnException = nullptr;
    WriteSettings(std::nullopt);
}

void MainFormTest::StartWindow(const std::optional<std::string>& settings)
{
    WriteSettings(settings);
    Application.CreateForm(FTarvin, Clock);
    Form().Show();
    Form().Edit1->SetFocus();
    Pump();
}

void MainFormTest::EndWindow()
{
    if (Application.MainForm())
        Application.Shutdown();
    FTarvin = nullptr;
}

std::wstring MainFormTest::SettingsFile()
{
    return SettingsFilePath();
}

std::optional<std::string> MainFormTest::SettingsText()
{
    std::ifstream file(std::filesystem::path(SettingsFile()), std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void MainFormTest::WriteSettings(const std::optional<std::string>& text)
{
    if (!text) {
        DeleteFileW(SettingsFile().c_str());
        return;
    }
    {
        std::ofstream file(std::filesystem::path(SettingsFile()), std::ios::binary | std::ios::trunc);
        file << *text;
    }
    StampUniqueWriteTime(SettingsFile());
}

void MainFormTest::Choose(TMenuItem* item)
{
    PostMessageW(Form().Handle(), WM_COMMAND, MAKEWPARAM(item->Command(), 0), 0);
    Pump();
}

void MainFormTest::Tick(TTimer& timer)
{
    PostMessageW(timer.Handle(), WM_TIMER, timer.Id(), 0);
    Pump();
}
