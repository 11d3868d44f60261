#include "Soak.h"

#include <winternl.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "Measurements.h"
#include "base/Handles.h"

namespace {

constexpr std::chrono::milliseconds Settle{500};   // what the last action freed is given back first

// Where a process cannot be asked for its own handle count, the system's
// list of every open handle still names each handle's process.
std::optional<double> ListedHandles(DWORD processId)
{
    constexpr NTSTATUS LengthMismatch = static_cast<NTSTATUS>(0xC0000004);
    std::vector<unsigned char> buffer(1 << 20);
    NTSTATUS status;
    ULONG needed = 0;
    while ((status = NtQuerySystemInformation(SystemHandleInformation, buffer.data(),
                                              static_cast<ULONG>(buffer.size()), &needed)) == LengthMismatch)
        buffer.resize(std::max<size_t>(buffer.size() * 2, needed));
    if (status < 0)
        return std::nullopt;
    const auto& list = *reinterpret_cast<const SYSTEM_HANDLE_INFORMATION*>(buffer.data());
    double count = 0;
    for (ULONG i = 0; i < list.Count; ++i)
        count += list.Handle[i].OwnerPid == processId ? 1 : 0;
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

} // namespace

TSoakCounts CountsOf(DWORD processId)
{
    std::this_thread::sleep_for(Settle);
    const TKernelHandle process(OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, processId));
    TSoakCounts counts;
    // A process with windows holds GDI and USER objects: zero means that the
    // system does not count them (Wine answers every call with zero).
    if (const DWORD gdi = GetGuiResources(process.Get(), GR_GDIOBJECTS))
        counts.GdiObjects = gdi;
    if (const DWORD user = GetGuiResources(process.Get(), GR_USEROBJECTS))
        counts.UserObjects = user;
    DWORD handles = 0;
    if (GetProcessHandleCount(process.Get(), &handles) && handles > 0)
        counts.KernelHandles = handles;
    else
        counts.KernelHandles = ListedHandles(processId);
    TWindowCount windows{processId, 0};
    EnumWindows(CountWindow, reinterpret_cast<LPARAM>(&windows));
    counts.Windows = windows.Count;
    counts.PrivateKiB = MemoryOf(processId).PrivateKiB;
    return counts;
}
