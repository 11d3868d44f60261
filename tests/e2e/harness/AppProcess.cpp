/*
 * Starts a program with CreateProcessW and keeps its process handle, on which the later waits, the
 * exit code and the final kill depend. Both constructors go through Start, which throws on
 * failure, so a finished object has had a process behind it.
 */
#include "AppProcess.h"

#include <stdexcept>
#include <string>

#include "base/WideText.h"

namespace vt::e2e {

TFileHandle OpenInheritable(const std::filesystem::path& name, DWORD access, DWORD disposition)
{
    // The TRUE marks the handle itself as inheritable; the child gets it only because Start also
    // asks CreateProcessW to inherit when handles are given.
    SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    return TFileHandle(CreateFileW(name.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inheritable,
                                   disposition, FILE_ATTRIBUTE_NORMAL, nullptr));
}

TAppProcess::TAppProcess(const std::filesystem::path& program)
{
    Start(program, {}, nullptr);
    // Its windows are looked for by polling; an idle program has built them.
    WaitForInputIdle(FProcess.Get(), 10000);
}

TAppProcess::TAppProcess(const std::filesystem::path& program, std::wstring_view arguments,
                         const TStandardHandles& handles)
{
    Start(program, arguments, &handles);
}

void TAppProcess::Start(const std::filesystem::path& program, std::wstring_view arguments,
                        const TStandardHandles* handles)
{
    // The quotes keep a path with spaces as one argument. CreateProcessW may write into this
    // buffer, so it must be a modifiable string.
    std::wstring commandLine = L"\"" + program.wstring() + L"\"";
    if (!arguments.empty())
        commandLine.append(L" ").append(arguments);
    const std::wstring folder = program.parent_path().wstring();
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    if (handles != nullptr) {
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = handles->Input;
        startup.hStdOutput = handles->Output;
        startup.hStdError = handles->Error;
    }
    PROCESS_INFORMATION info{};
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, handles != nullptr, 0, nullptr,
                        folder.c_str(), &startup, &info))
        throw std::runtime_error("cannot start " + Narrow(program.wstring()) + ", error " + std::to_string(GetLastError()));
    CloseHandle(info.hThread);
    FProcess.Reset(info.hProcess);
    FId = info.dwProcessId;
}

TAppProcess::~TAppProcess()
{
    if (WaitForSingleObject(FProcess.Get(), 0) == WAIT_TIMEOUT) {
        TerminateProcess(FProcess.Get(), 1);
        // TerminateProcess returns before the process is gone, hence this second wait, of at most
        // 10 seconds.
        WaitForSingleObject(FProcess.Get(), 10000);
    }
}

std::optional<DWORD> TAppProcess::WaitForExit(std::chrono::milliseconds timeout)
{
    if (WaitForSingleObject(FProcess.Get(), static_cast<DWORD>(timeout.count())) != WAIT_OBJECT_0)
        return std::nullopt;
    // Asked only after the wait succeeded: a running process would report STILL_ACTIVE (259) as
    // its code.
    DWORD code = 0;
    GetExitCodeProcess(FProcess.Get(), &code);
    return code;
}

}  // namespace vt::e2e
