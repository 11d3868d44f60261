#include "ProcessCounts.h"

#include <winternl.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

namespace {

constexpr std::chrono::milliseconds Settle{500};   // what the last action freed is given back first

// Where a process cannot be asked for its own handle count, the system's
// list of every open handle still names each handle's process.
std::optional<double> ListedHandles(DWORD processId)
{
    constexpr NTSTATUS LengthMismatch = static_cast<NTSTATUS>(0xC0000004);
    std::vector<unsigned char> buffer(1 << 20);
    for (;;) {
        ULONG needed = 0;
        const NTSTATUS status = NtQuerySystemInformation(SystemHandleInformation, buffer.data(),
                                                         static_cast<ULONG>(buffer.size()), &needed);
        if (status == LengthMismatch) {
            buffer.resize(std::max<size_t>(buffer.size() * 2, needed));
            continue;
        }
        if (status < 0)
            return std::nullopt;
        break;
    }
    const auto& list = *reinterpret_cast<const SYSTEM_HANDLE_INFORMATION*>(buffer.data());
    double count = 0;
    for (ULONG i = 0; i < list.Count; ++i)
        if (list.Handle[i].OwnerPid == processId)
            ++count;
    return count > 0 ? std::optional<double>(count) : std::nullopt;
}

struct TWindowCount
{
    DWORD ProcessId;
    double Count;
};

BOOL CALLBACK CountChild(HWND, LPARAM data)
{
    ++reinterpret_cast<TWindowCount*>(data)->Count;
    return TRUE;
}

BOOL CALLBACK CountWindow(HWND window, LPARAM data)
{
    auto& count = *reinterpret_cast<TWindowCount*>(data);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == count.ProcessId) {
        ++count.Count;
        EnumChildWindows(window, CountChild, data);
    }
    return TRUE;
}

double WindowsOf(DWORD processId)
{
    TWindowCount count{processId, 0};
    EnumWindows(CountWindow, reinterpret_cast<LPARAM>(&count));
    return count.Count;
}

} // namespace

TSoakCounts CountsOf(const TBenchProcess& process)
{
    std::this_thread::sleep_for(Settle);
    TSoakCounts counts;
    // A process with windows holds GDI and USER objects: zero means that the
    // system does not count them (Wine answers every call with zero).
    if (const DWORD gdi = GetGuiResources(process.Handle(), GR_GDIOBJECTS))
        counts.GdiObjects = gdi;
    if (const DWORD user = GetGuiResources(process.Handle(), GR_USEROBJECTS))
        counts.UserObjects = user;
    DWORD handles = 0;
    if (GetProcessHandleCount(process.Handle(), &handles) && handles > 0)
        counts.KernelHandles = handles;
    counts.ListedHandles = ListedHandles(process.Id());
    counts.Windows = WindowsOf(process.Id());
    counts.PrivateKiB = process.Memory().PrivateKiB;
    return counts;
}

