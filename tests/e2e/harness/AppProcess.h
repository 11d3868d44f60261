// The program under test, started as a process of its own and watched only
// from outside.
#pragma once

#include <windows.h>

#include <chrono>
#include <filesystem>
#include <optional>

#include "base/Handles.h"

namespace vt::e2e {

class TAppProcess
{
public:
    // Starts the program in its own folder; throws if it cannot start.
    explicit TAppProcess(const std::filesystem::path& program);
    // A program still running when the test ends is killed, so that the
    // next test starts alone.
    ~TAppProcess();
    TAppProcess(const TAppProcess&) = delete;
    TAppProcess& operator=(const TAppProcess&) = delete;

    DWORD Id() const { return FId; }
    // The exit code, or nothing if the program still runs after the wait.
    std::optional<DWORD> WaitForExit(std::chrono::milliseconds timeout);

private:
    TKernelHandle FProcess;
    DWORD FId = 0;
};

}  // namespace vt::e2e
