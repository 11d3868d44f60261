#include <windows.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestFiles.h"
#include "profile/IniFile.h"
#include "profile/PathNames.h"
#include "profile/SettingsPath.h"
#include "base/WideText.h"

namespace {

class TProcess {
public:
    explicit TProcess(const PROCESS_INFORMATION& info) : FInfo(info) {}
    ~TProcess()
    {
        CloseHandle(FInfo.hThread);
        CloseHandle(FInfo.hProcess);
    }
    TProcess(const TProcess&) = delete;
    TProcess& operator=(const TProcess&) = delete;
    HANDLE Handle() const { return FInfo.hProcess; }

private:
    PROCESS_INFORMATION FInfo;
};

// Runs the exe to its end and gives its exit code.
std::optional<DWORD> RunToEnd(const std::wstring& exe, const std::wstring& argument)
{
    std::wstring commandLine = L"\"" + exe + L"\" \"" + argument + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    if (!CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info)) {
        ADD_FAILURE() << "CreateProcessW failed (" << GetLastError() << "): " << Narrow(exe);
        return std::nullopt;
    }
    const TProcess process(info);
    // A safety net against a hung child, not a measure of speed.
    if (WaitForSingleObject(process.Handle(), 60000) != WAIT_OBJECT_0) {
        TerminateProcess(process.Handle(), 1);
        ADD_FAILURE() << "the probe did not end";
        return std::nullopt;
    }
    DWORD exitCode = 0;
    GetExitCodeProcess(process.Handle(), &exitCode);
    return exitCode;
}

std::wstring ProbeExe()
{
    const std::wstring self = ModuleFileName();
    return self.substr(0, self.find_last_of(L'\\')) + L"\\profile_settings_path_probe.exe";
}

TEST(SettingsFilePath, LiesBesideTheRunningExeUnderItsName)
{
    const std::wstring self = LongPathName(ModuleFileName());
    ASSERT_TRUE(self.ends_with(L".exe"));
    EXPECT_EQ(SettingsFilePath(), self.substr(0, self.size() - 4) + L".ini");
}

// How a launcher names the exe it starts.
enum class TStartedBy { FullName, Alias, ExtendedAlias };

std::wstring StartName(const std::wstring& exe, TStartedBy startedBy)
{
    switch (startedBy) {
    case TStartedBy::FullName:
        return exe;
    case TStartedBy::Alias:
        return ShortPathName(exe);
    case TStartedBy::ExtendedAlias:
        return L"\\\\?\\" + ShortPathName(exe);
    }
    return exe;
}

// A copy of the probe in another folder, under another name, started by its
// full name or, as some launchers do, by its 8.3 alias: its settings file
// lies beside it under its real name. Wine cannot start an exe whose full
// path has 260 characters or more: it expands even an alias into a buffer
// of MAX_PATH characters, unless the alias comes in the "\\?\" form.
TEST(SettingsFilePath, FollowsTheExeIntoAnyFolder)
{
    const std::wstring longFolder =
        L"長いフォルダ名 with a few words in it\\長いフォルダ名 with a few words in it\\"
        L"長いフォルダ名 with a few words in it\\長いフォルダ名 with a few words in it\\"
        L"長いフォルダ名 with a few words in it\\長いフォルダ名 with a few words in it\\"
        L"長いフォルダ名 with a few words in it\\長いフォルダ名 with a few words in it\\"
        L"長いフォルダ名 with a few words in it\\長いフォルダ名 with a few words in it";
    const struct {
        const char* Label;
        std::wstring Folder;
        std::wstring Stem;
        TStartedBy StartedBy;
    } cases[] = {
        {"a Japanese folder", L"日本語のフォルダ", L"VelmoTarvin", TStartedBy::FullName},
        {"a Japanese name with dots", L"ツール.フォルダ", L"ヴェルモ.タルヴィン", TStartedBy::FullName},
        {"started by its 8.3 alias", L"Velmo Tarvin", L"VelmoTarvinSettingsProbe", TStartedBy::Alias},
        {"a path over 260 characters", longFolder, L"Velmo Tarvin 設定", TStartedBy::ExtendedAlias},
    };
    const TTempFolder temp;
    const std::wstring probe = ProbeExe();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.Label);
        const std::wstring folder = temp.MakeFolder(c.Folder);
        const std::wstring exe = folder + L"\\" + c.Stem + L".exe";
        const std::wstring expected = folder + L"\\" + c.Stem + L".ini";
        ASSERT_TRUE(CopyFileW(probe.c_str(), ExtendedPath(exe).c_str(), TRUE)) << GetLastError();

        const std::wstring started = StartName(exe, c.StartedBy);
        if (c.StartedBy != TStartedBy::FullName) {
            ASSERT_NE(ShortPathName(exe), exe) << "the volume keeps no 8.3 aliases";
            ASSERT_LT(started.size(), std::size_t{MAX_PATH});
        }
        const std::wstring report = temp.Path() + L"\\report" + std::to_wstring(i) + L".txt";
        ASSERT_EQ(RunToEnd(started, report), DWORD{0});

        EXPECT_EQ(ReadBytes(report), Narrow(expected));
        EXPECT_EQ(TIniFile(expected).ReadInteger("Settings", "DelayTime", 0), 4242);
        std::vector<std::wstring> names = {c.Stem + L".exe", c.Stem + L".ini"};
        std::sort(names.begin(), names.end());
        EXPECT_EQ(FolderEntries(folder), names);
    }
    EXPECT_GT(temp.Path().size() + 1 + longFolder.size(), 260u);
}

}  // namespace
