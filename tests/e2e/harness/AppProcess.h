// A program under test, started as a process of its own and watched only
// from outside: the window's program, or a console program such as vtdate
// with standard handles of the test's choosing.
#pragma once

#include <windows.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string_view>

#include "base/Handles.h"

namespace vt::e2e {

// What a console program gets as its standard input, output and error.
struct TStandardHandles
{
    HANDLE Input = nullptr;
    HANDLE Output = nullptr;
    HANDLE Error = nullptr;
};

// A file, device ("NUL") or console ("CONOUT$") opened so that a program
// started with it as a standard handle inherits it.
TFileHandle OpenInheritable(const std::filesystem::path& name, DWORD access, DWORD disposition);

class TAppProcess
{
public:
    // Starts the window's program in its own folder and waits until it is
    // idle; throws if it cannot start.
    explicit TAppProcess(const std::filesystem::path& program);
    // Starts a console program with the arguments, in its own folder, its
    // standard handles those given (opened with OpenInheritable); throws if
    // it cannot start.
    TAppProcess(const std::filesystem::path& program, std::wstring_view arguments, const TStandardHandles& handles);
    // A program still running when the test ends is killed, so that the
    // next test starts alone.
    ~TAppProcess();
    TAppProcess(const TAppProcess&) = delete;
    TAppProcess& operator=(const TAppProcess&) = delete;

    DWORD Id() const { return FId; }
    // The exit code, or nothing if the program still runs after the wait.
    std::optional<DWORD> WaitForExit(std::chrono::milliseconds timeout);

private:
    void Start(const std::filesystem::path& program, std::wstring_view arguments, const TStandardHandles* handles);

    TKernelHandle FProcess;
    DWORD FId = 0;
};

}  // namespace vt::e2e
