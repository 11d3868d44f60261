#include "ProgramRun.h"

#include <fstream>
#include <stdexcept>

#include "AppWindows.h"
#include "HostCommand.h"

namespace vt::e2e {

namespace {

const std::filesystem::path& WithSettings(const TTestFolder& folder, const std::vector<std::string>& lines)
{
    if (!lines.empty()) {
        std::ofstream file(folder.SettingsFile(), std::ios::binary);
        for (const auto& line : lines)
            file << line << "\r\n";
    }
    return folder.Program();
}

HWND Only(const std::vector<HWND>& windows, const char* what)
{
    if (windows.size() != 1)
        throw std::runtime_error(std::string("expected one ") + what + ", found " + std::to_string(windows.size()));
    return windows.front();
}

}  // namespace

TProgramRun::TProgramRun(std::string_view testName, const std::filesystem::path& program,
                         const std::vector<std::string>& settingsLines)
    : FName(testName), FFolder(testName, program), FProcess(WithSettings(FFolder, settingsLines))
{
    FForm = WaitForWindow(FProcess.Id(), L"TFTarvin");
    if (FForm == nullptr)
        throw std::runtime_error("the main window did not appear");
    FApplication = FindHiddenWindow(FProcess.Id(), L"TApplication");
    FField = Only(Children(FForm, L"Edit"), "EDIT child");
    FLabel = Only(Children(FForm, L"Static"), "STATIC child");
}

std::string TProgramRun::Caption() const { return WindowText(FForm); }
std::string TProgramRun::Title() const { return WindowText(FApplication); }
std::string TProgramRun::FieldText() const { return WindowText(FField); }
std::string TProgramRun::LabelText() const { return WindowText(FLabel); }
bool TProgramRun::LabelShown() const { return IsWindowVisible(FLabel) != FALSE; }

HWND TProgramRun::FocusedWindow() const
{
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
    return GetGUIThreadInfo(GetWindowThreadProcessId(FForm, nullptr), &info) && (info.flags & GUI_INMOVESIZE) != 0
           && info.hwndMoveSize == FForm;
}

HWND TProgramRun::PopupMenu() const { return WaitForWindow(FProcess.Id(), L"#32768", std::chrono::seconds(0)); }
HWND TProgramRun::MessageBox() const { return WaitForWindow(FProcess.Id(), L"#32770", std::chrono::seconds(0)); }

size_t TProgramRun::VisibleMenuCount() const
{
    size_t count = 0;
    for (HWND menu : TopLevelWindows(FProcess.Id(), L"#32768"))
        count += IsWindowVisible(menu) ? 1 : 0;
    return count;
}

void TProgramRun::Snapshot(std::string_view step) const { Screenshot(FName + "-" + std::string(step)); }

std::optional<DWORD> TProgramRun::WaitForExit(std::chrono::milliseconds timeout) { return FProcess.WaitForExit(timeout); }

bool TProgramRun::SettingsFileExists() const { return std::filesystem::exists(FFolder.SettingsFile()); }

std::vector<std::string> TProgramRun::SettingsLines() const
{
    std::vector<std::string> lines;
    std::ifstream file(FFolder.SettingsFile(), std::ios::binary);
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty())
            lines.push_back(line);
    }
    return lines;
}

}  // namespace vt::e2e
