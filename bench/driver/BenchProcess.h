// One start of a program under measurement, watched from outside the way a
// user's system sees it.
#pragma once

#include <windows.h>

#include <chrono>
#include <filesystem>
#include <optional>

#include "base/Handles.h"

struct TMemoryFigures
{
    double WorkingSetKiB = 0;
    double PrivateKiB = 0;
};

class TBenchProcess
{
public:
    // Starts the exe in its own folder; throws if it cannot start.
    explicit TBenchProcess(const std::filesystem::path& exe);
    // A program still running here is killed, so that the next start is alone.
    ~TBenchProcess();
    TBenchProcess(const TBenchProcess&) = delete;
    TBenchProcess& operator=(const TBenchProcess&) = delete;

    // Waits until the process is idle and has a visible window of non-zero
    // size (a zero-size window may stand for it on the taskbar), and returns
    // the milliseconds since CreateProcess; throws on timeout.
    double WaitUntilShown(std::chrono::milliseconds timeout);
    HWND Window() const { return FWindow; }
    HANDLE Handle() const { return FProcess.Get(); }
    DWORD Id() const { return FId; }

    TMemoryFigures Memory() const;
    // User plus kernel time so far, or nothing when the system answers with
    // the caller's own times instead (as Wine 8 does for another process).
    std::optional<double> CpuMilliseconds() const;
    // Closes the window as a user would and waits for the end.
    void Close(std::chrono::milliseconds timeout);
    // The exit code once the process has ended, nothing while it runs.
    std::optional<DWORD> ExitCode() const;

private:
    TKernelHandle FProcess;
    DWORD FId = 0;
    LARGE_INTEGER FStarted{};
    HWND FWindow = nullptr;
};
