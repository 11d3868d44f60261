/*
 * Runs one copy of the program in a test folder and reads its windows and settings file from
 * outside. The constructors set up the folder, then the process, then the window handles. After a
 * start that did not wait, the handles stay null until WaitForMainWindow succeeds, so call it
 * before using the form or its controls.
 */
#include "ProgramRun.h"

#include <fstream>
#include <stdexcept>

#include "AppWindows.h"
#include "HostCommand.h"

namespace vt::e2e {

namespace {

std::shared_ptr<const TTestFolder> WithSettings(std::shared_ptr<const TTestFolder> folder,
                                                const std::vector<std::string>& lines)
{
    if (!lines.empty()) {
        // Binary mode keeps the \r\n written below from becoming \r\r\n. With no lines, no file is
        // made at all.
        std::ofstream file(folder->SettingsFile(), std::ios::binary);
        for (const auto& line : lines)
            file << line << "\r\n";
    }
    return folder;
}

HWND Only(const std::vector<HWND>& windows, const char* what)
{
    // Throws on none as well as on several, so that no test reads the wrong control.
    if (windows.size() != 1)
        throw std::runtime_error(std::string("expected one ") + what + ", found " + std::to_string(windows.size()));
    return windows.front();
}

}  // namespace

// Members are built in declaration order, so the settings file is complete before the process
// starts, and FProcess is destroyed before FFolder.
TProgramRun::TProgramRun(std::string_view testName, const std::filesystem::path& program,
                         const std::vector<std::string>& settingsLines, TAwait await)
    : FName(testName),
      FFolder(WithSettings(std::make_shared<const TTestFolder>(testName, program), settingsLines)),
      FProcess(FFolder->Program())
{
    if (await == TAwait::MainWindow && !WaitForMainWindow())
        throw std::runtime_error("the main window did not appear");
}

// Sharing the pointer keeps the folder until the last of the runs is gone; the name's suffix keeps
// their screenshots apart.
TProgramRun::TProgramRun(TBesideOf beside)
    : FName(beside.First.FName + "-second"), FFolder(beside.First.FFolder), FProcess(FFolder->Program())
{
    if (!WaitForMainWindow())
        throw std::runtime_error("the second copy's main window did not appear");
}

bool TProgramRun::WaitForMainWindow(std::chrono::milliseconds timeout)
{
    FForm = WaitForWindow(FProcess.Id(), L"TFTarvin", timeout);
    if (FForm == nullptr)
        return false;
    // Looked up once without a wait; if it is null, Settle uses the form instead.
    FApplication = FindHiddenWindow(FProcess.Id(), L"TApplication");
    FField = Only(Children(FForm, L"Edit"), "EDIT child");
    FLabel = Only(Children(FForm, L"Static"), "STATIC child");
    return true;
}

std::string TProgramRun::Caption() const { return WindowText(FForm); }
std::string TProgramRun::Title() const { return WindowText(FApplication); }
std::string TProgramRun::FieldText() const { return WindowText(FField); }
std::string TProgramRun::LabelText() const { return WindowText(FLabel); }
bool TProgramRun::LabelShown() const { return IsWindowVisible(FLabel) != FALSE; }

HWND TProgramRun::FocusedWindow() const
{
    // GetFocus would see only the calling thread's own queue, so the program's thread is asked by
    // its id.
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(FForm, nullptr), &info))
        return nullptr;
    return info.hwndFocus;
}

bool TProgramRun::InMoveLoop() const
{
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    // The flag alone could stand for another window of the thread, hence the comparison with the
    // form.
    return GetGUIThreadInfo(GetWindowThreadProcessId(FForm, nullptr), &info) && (info.flags & GUI_INMOVESIZE) != 0
           && info.hwndMoveSize == FForm;
}

// A zero wait turns the polling search into a look at the present state.
HWND TProgramRun::PopupMenu() const { return WaitForWindow(FProcess.Id(), L"#32768", std::chrono::seconds(0)); }
HWND TProgramRun::MessageBox() const { return WaitForWindow(FProcess.Id(), L"#32770", std::chrono::seconds(0)); }

size_t TProgramRun::MessageBoxCount() const
{
    size_t count = 0;
    for (HWND box : TopLevelWindows(FProcess.Id(), L"#32770"))
        count += IsWindowVisible(box) ? 1 : 0;
    return count;
}

void TProgramRun::Settle() const
{
    // A message sent from another thread is handled whenever the program's
    // thread looks for messages, before the input queued: the first round
    // trip ends before the key is handled, the later ones after it and after
    // the character that the key posted.
    constexpr int RoundTrips = 3;
    HWND target = FApplication != nullptr ? FApplication : FForm;
    for (int i = 0; i < RoundTrips; ++i) {
        DWORD_PTR ignored = 0;
        // The result is ignored: a program that hangs or has ended costs at most about 5 seconds a
        // round and raises nothing here.
        SendMessageTimeoutW(target, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &ignored);
    }
}

size_t TProgramRun::VisibleMenuCount() const
{
    size_t count = 0;
    for (HWND menu : TopLevelWindows(FProcess.Id(), L"#32768"))
        count += IsWindowVisible(menu) ? 1 : 0;
    return count;
}

void TProgramRun::Snapshot(std::string_view step) const { Screenshot(FName + "-" + std::string(step)); }

std::optional<DWORD> TProgramRun::WaitForExit(std::chrono::milliseconds timeout) { return FProcess.WaitForExit(timeout); }

bool TProgramRun::SettingsFileExists() const { return std::filesystem::exists(FFolder->SettingsFile()); }

std::vector<std::string> TProgramRun::SettingsLines() const
{
    std::vector<std::string> lines;
    std::ifstream file(FFolder->SettingsFile(), std::ios::binary);
    for (std::string line; std::getline(file, line);) {
        // Binary mode leaves the \r of each \r\n; a line of \r alone becomes empty and is dropped.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty())
            lines.push_back(line);
    }
    return lines;
}

}  // namespace vt::e2e
