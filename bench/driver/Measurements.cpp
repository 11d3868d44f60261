#include "Measurements.h"

#include <psapi.h>

#include <stdexcept>
#include <thread>

#include "AppProcess.h"
#include "AppWindows.h"
#include "HostProcess.h"
#include "RepaintProbe.h"
#include "base/Handles.h"

namespace {

// The harness's usual step would add up to 25 ms to a start of 100 to
// 800 ms; at the finest step the wait adds next to nothing.
constexpr std::chrono::milliseconds ShownPollStep{1};
constexpr std::chrono::milliseconds Settle{2000};        // from the window shown to "idle"
constexpr std::chrono::milliseconds RepaintWait{2500};   // over two ticks

HWND WaitUntilShown(const vt::e2e::TAppProcess& process, const TContender& contender)
{
    const HWND window = vt::e2e::WaitForWindow(process.Id(), contender.WindowClass, StartLimit, ShownPollStep);
    if (!window)
        throw std::runtime_error(contender.Name + ": no window appeared");
    return window;
}

// Closed as a user closes it.
void Close(vt::e2e::TAppProcess& process, HWND window)
{
    PostMessageW(window, WM_CLOSE, 0, 0);
    process.WaitForExit(CloseLimit);
}

void Count(const TRepaintFinding& finding, TRepaintCount& count)
{
    count.Probed += finding.Measurable ? 1 : 0;
    count.Repainted += finding.Measurable && !finding.KeptWhileIdle ? 1 : 0;
}

// Each start a first start: the settings file that the last close wrote
// beside the copy goes.
void UseDefaultSettings(const vt::e2e::TTestFolder& folder)
{
    std::error_code ignored;
    std::filesystem::remove(folder.SettingsFile(), ignored);
}

} // namespace

TMemory MemoryOf(DWORD processId)
{
    const TKernelHandle process(OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId));
    PROCESS_MEMORY_COUNTERS counters{};
    if (!process || !GetProcessMemoryInfo(process.Get(), &counters, sizeof counters))
        throw std::runtime_error("cannot read the memory of process " + std::to_string(processId));
    // PagefileUsage is the commit charge, the same figure as PrivateUsage on
    // Windows; Wine fills only the former.
    return {static_cast<double>(counters.WorkingSetSize) / 1024.0, static_cast<double>(counters.PagefileUsage) / 1024.0};
}

double MeasureStartup(const TContender& contender)
{
    UseDefaultSettings(contender.Folder);
    const auto start = std::chrono::steady_clock::now();
    vt::e2e::TAppProcess process(contender.Folder.Program());
    const HWND window = WaitUntilShown(process, contender);
    const double milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    Close(process, window);
    return milliseconds;
}

void MeasureIdle(const TContender& contender, std::chrono::milliseconds idle, bool probeRepaints, TSeries& series)
{
    UseDefaultSettings(contender.Folder);
    vt::e2e::TAppProcess process(contender.Folder.Program());
    const HWND window = WaitUntilShown(process, contender);
    std::this_thread::sleep_for(Settle);

    series.WorkingSetKiB.push_back(MemoryOf(process.Id()).WorkingSetKiB);
    if (const std::optional<double> wakeUps = WakeUpsPerSecond(contender.Folder.Program().wstring(), idle))
        series.WakeUpsPerSecond.push_back(*wakeUps);
    if (probeRepaints) {
        Count(ProbeRepaint(window, TSpot::CentreControl, RepaintWait), series.LabelRepaints);
        Count(ProbeRepaint(window, TSpot::Caption, RepaintWait), series.CaptionRepaints);
    }
    Close(process, window);
}
