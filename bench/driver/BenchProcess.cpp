/*
 * Starts a program, times it until one of its windows can be seen, and reads its memory, CPU time
 * and exit code through the process handle. The constructor takes the start time and keeps the
 * handle and process id. WaitUntilShown finds a window by that id and stores it, and Close can
 * post its request only once that window is known.
 */
#include "BenchProcess.h"

#include <psapi.h>

#include <stdexcept>
#include <string>

namespace {

// Counter ticks become milliseconds through the ticks per second: 2,500,000 ticks at 10,000,000 a
// second give 250 ms.
double MillisecondsSince(const LARGE_INTEGER& start)
{
    LARGE_INTEGER now, frequency;
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(now.QuadPart - start.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

struct TWindowSearch
{
    DWORD ProcessId;
    HWND Found;
};

BOOL CALLBACK FindShownWindow(HWND window, LPARAM data)
{
    auto& search = *reinterpret_cast<TWindowSearch*>(data);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    RECT bounds;
    if (owner == search.ProcessId && IsWindowVisible(window) && GetWindowRect(window, &bounds) &&
        bounds.right > bounds.left && bounds.bottom > bounds.top) {
        search.Found = window;
        // FALSE ends the enumeration at the first match. EnumWindows then returns FALSE too, so
        // the caller looks at Found and not at the result.
        return FALSE;
    }
    return TRUE;
}

double HundredNanosecondsToMs(const FILETIME& time)
{
    // The two halves form one 64-bit count of 100 ns units, 10,000 to the millisecond; 25,000
    // units give 2.5 ms.
    const ULONGLONG ticks = (static_cast<ULONGLONG>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    return static_cast<double>(ticks) / 10000.0;
}

} // namespace

TBenchProcess::TBenchProcess(const std::filesystem::path& exe)
{
    // The quotes keep a path with spaces together as one argument. CreateProcessW may write into
    // this buffer, so it has to be a modifiable string.
    std::wstring commandLine = L"\"" + exe.wstring() + L"\"";
    const std::wstring folder = exe.parent_path().wstring();
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    // Taken before CreateProcessW, so that the cost of creating the process is part of the
    // start-up figure.
    QueryPerformanceCounter(&FStarted);
    if (!CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(),
                        &startup, &started))
        throw std::runtime_error("cannot start " + exe.string() + " (error " + std::to_string(GetLastError()) + ")");
    CloseHandle(started.hThread);
    FProcess.Reset(started.hProcess);
    FId = started.dwProcessId;
}

TBenchProcess::~TBenchProcess()
{
    if (WaitForSingleObject(FProcess.Get(), 0) == WAIT_TIMEOUT) {
        TerminateProcess(FProcess.Get(), 1);
        // TerminateProcess only requests the end and returns at once; the wait lets the process
        // really go, for at most five seconds.
        WaitForSingleObject(FProcess.Get(), 5000);
    }
}

double TBenchProcess::WaitUntilShown(std::chrono::milliseconds timeout)
{
    const DWORD limit = static_cast<DWORD>(timeout.count());
    if (WaitForInputIdle(FProcess.Get(), limit) != 0)
        throw std::runtime_error("the program did not become idle");
    // Idle may come before the window shows: poll at the finest step the
    // system offers, so the wait adds next to nothing to the figure.
    for (;;) {
        // The search comes before the time check, so a window is looked for at least once even if
        // the idle wait used up the limit.
        TWindowSearch search{FId, nullptr};
        EnumWindows(FindShownWindow, reinterpret_cast<LPARAM>(&search));
        if (search.Found) {
            FWindow = search.Found;
            return MillisecondsSince(FStarted);
        }
        if (MillisecondsSince(FStarted) > static_cast<double>(limit))
            throw std::runtime_error("no window appeared");
        Sleep(1);
    }
}

TMemoryFigures TBenchProcess::Memory() const
{
    PROCESS_MEMORY_COUNTERS_EX counters{};
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(FProcess.Get(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters), sizeof counters))
        throw std::runtime_error("GetProcessMemoryInfo failed");
    // PagefileUsage is the commit charge, the same figure as PrivateUsage on
    // Windows; Wine fills only the former.
    return {static_cast<double>(counters.WorkingSetSize) / 1024.0, static_cast<double>(counters.PagefileUsage) / 1024.0};
}

std::optional<double> TBenchProcess::CpuMilliseconds() const
{
    FILETIME created, exited, kernel, user, ownKernel, ownUser;
    if (!GetProcessTimes(FProcess.Get(), &created, &exited, &kernel, &user) ||
        !GetProcessTimes(GetCurrentProcess(), &created, &exited, &ownKernel, &ownUser))
        throw std::runtime_error("GetProcessTimes failed");
    const double total = HundredNanosecondsToMs(kernel) + HundredNanosecondsToMs(user);
    // Two processes with equal times to 100 ns are one process answering twice.
    if (total == HundredNanosecondsToMs(ownKernel) + HundredNanosecondsToMs(ownUser))
        return std::nullopt;
    return total;
}

void TBenchProcess::Close(std::chrono::milliseconds timeout)
{
    // Without a successful WaitUntilShown there is no window to ask, and this only waits. A
    // process that outlasts the timeout is not reported here: ExitCode then gives nothing, and the
    // destructor ends it.
    if (FWindow)
        PostMessageW(FWindow, WM_CLOSE, 0, 0);
    WaitForSingleObject(FProcess.Get(), static_cast<DWORD>(timeout.count()));
}

std::optional<DWORD> TBenchProcess::ExitCode() const
{
    DWORD code = 0;
    // The wait comes first because GetExitCodeProcess reports 259 (STILL_ACTIVE) for a running
    // process, which a finished one may also return as its own code.
    if (WaitForSingleObject(FProcess.Get(), 0) != WAIT_OBJECT_0 || !GetExitCodeProcess(FProcess.Get(), &code))
        return std::nullopt;
    return code;
}
