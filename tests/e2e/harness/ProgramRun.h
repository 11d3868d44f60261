// One run of the program for one test: its own folder and copy, the process,
// and its windows as a user sees them. Everything is read from outside.
#pragma once

#include <windows.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AppProcess.h"
#include "TestFolder.h"

namespace vt::e2e {

// What a start waits for: the main window, or nothing, for a start that puts
// up an error box before its window shows.
enum class TAwait { MainWindow, Nothing };

class TProgramRun
{
public:
    // Copies the program into a fresh folder (with the settings lines given,
    // if any, as its settings file), starts it and waits for its window.
    // Throws if the window does not appear.
    TProgramRun(std::string_view testName, const std::filesystem::path& program,
                const std::vector<std::string>& settingsLines = {}, TAwait await = TAwait::MainWindow);
    // A second copy at once, started from the same folder as `first`: the
    // same program file and the same settings file.
    struct TBesideOf
    {
        const TProgramRun& First;
    };
    explicit TProgramRun(TBesideOf beside);

    // After a start that did not wait: waits for the main window and finds
    // its controls; false if it does not appear.
    bool WaitForMainWindow(std::chrono::milliseconds timeout = std::chrono::seconds(15));

    HWND Form() const { return FForm; }                // class TFTarvin
    HWND Application() const { return FApplication; }  // class TApplication, hidden
    HWND Field() const { return FField; }              // the EDIT
    HWND Label() const { return FLabel; }              // the STATIC over it

    std::string Caption() const;
    std::string Title() const;
    std::string FieldText() const;
    std::string LabelText() const;
    bool LabelShown() const;

    // The window that has the keyboard focus in the program's thread.
    HWND FocusedWindow() const;
    // Whether the program's thread runs the system's move loop for its form.
    bool InMoveLoop() const;
    // A visible popup menu (class #32768) or message box (#32770) of the program.
    HWND PopupMenu() const;
    HWND MessageBox() const;
    // The message boxes of the program on the screen now.
    size_t MessageBoxCount() const;
    // Lets the program handle what it has been sent: returns once its thread
    // has come back for messages a few times (inside any box or menu that the
    // input opened), so that a box that the input brings up is there.
    void Settle() const;
    // Open menus: 1 with the popup menu, 2 with its submenu as well.
    size_t VisibleMenuCount() const;

    // Screenshot named after the test and the step.
    void Snapshot(std::string_view step) const;

    // Waits for the program to end; its exit code, or nothing if it still runs.
    std::optional<DWORD> WaitForExit(std::chrono::milliseconds timeout = std::chrono::seconds(15));
    bool SettingsFileExists() const;
    // Where the program keeps its settings: beside its copy.
    std::filesystem::path SettingsFile() const { return FFolder->SettingsFile(); }
    // The settings file's lines, blank lines left out.
    std::vector<std::string> SettingsLines() const;

private:
    std::string FName;
    std::shared_ptr<const TTestFolder> FFolder;
    TAppProcess FProcess;
    HWND FForm = nullptr;
    HWND FApplication = nullptr;
    HWND FField = nullptr;
    HWND FLabel = nullptr;
};

}  // namespace vt::e2e
