#include "AppProcess.h"

#include <stdexcept>
#include <string>

namespace vt::e2e {

TAppProcess::TAppProcess(const std::filesystem::path& program)
{
    std::wstring commandLine = L"\"" + program.wstring() + L"\"";
    const std::wstring folder = program.parent_path().wstring();
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        folder.c_str(), &startup, &info))
        throw std::runtime_error("cannot start the program, error " + std::to_string(GetLastError()));
    CloseHandle(info.hThread);
    FProcess.Reset(info.hProcess);
    FId = info.dwProcessId;
    // Its windows are looked for by polling; an idle program has built them.
    WaitForInputIdle(FProcess.Get(), 10000);
}

TAppProcess::~TAppProcess()
{
    if (WaitForSingleObject(FProcess.Get(), 0) == WAIT_TIMEOUT) {
        TerminateProcess(FProcess.Get(), 1);
        WaitForSingleObject(FProcess.Get(), 10000);
    }
}

std::optional<DWORD> TAppProcess::WaitForExit(std::chrono::milliseconds timeout)
{
    if (WaitForSingleObject(FProcess.Get(), static_cast<DWORD>(timeout.count())) != WAIT_OBJECT_0)
        return std::nullopt;
    DWORD code = 0;
    GetExitCodeProcess(FProcess.Get(), &code);
    return code;
}

}  // namespace vt::e2e
