#include "MainFormFixture.h"

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "profile/SettingsPath.h"
#include "toolkit/Application.h"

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
    std::ofstream file(std::filesystem::path(SettingsFile()), std::ios::binary | std::ios::trunc);
    file << *text;
}

void MainFormTest::Choose(TMenuItem* item)
{
    PostMessageW(Form().Handle(), WM_COMMAND, MAKEWPARAM(item->Command(), 0), 0);
    Pump();
}

void MainFormTest::Tick(TTimer& timer)
{
    PostMessageW(timer.Handle(), WM_TIMER, 1, 0);
    Pump();
}
