#include "Measurements.h"

#include <windows.h>

#include <thread>

#include "BenchProcess.h"
#include "HostProcess.h"

namespace {

constexpr std::chrono::milliseconds StartLimit{60000};
constexpr std::chrono::milliseconds CloseLimit{10000};
constexpr std::chrono::milliseconds SampleStep{4};

// A caret that is shown blinks on a timer of its own: the system wakes the
// thread twice a blink period to draw and erase it, even where another
// window covers it. (Wine reports the blink flag for a hidden caret too,
// so this names where a caret is, not that it blinks.)
std::string CaretIn(HWND window)
{
    GUITHREADINFO gui{};
    gui.cbSize = sizeof gui;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &gui) || !gui.hwndCaret)
        return {};
    wchar_t className[64] = L"";
    GetClassNameW(gui.hwndCaret, className, 64);
    std::string narrow;
    for (const wchar_t* c = className; *c; ++c)
        narrow += *c < 128 ? static_cast<char>(*c) : '?';
    return narrow;
}

void UseDefaultSettings(const std::filesystem::path& exe)
{
    std::error_code ignored;
    std::filesystem::remove(std::filesystem::path(exe).replace_extension(".ini"), ignored);
}

// Wall-clock start-up on a shared machine waits for whoever else runs; the
// CPU that the start took does not, so it is taken alongside.
std::optional<THostProcess> TimeStartup(TBenchProcess& process, const std::filesystem::path& exe,
                                        TRunFigures& figures)
{
    figures.StartupMs = process.WaitUntilShown(StartLimit);
    std::optional<THostProcess> host = THostProcess::Find(exe.wstring());
    if (host)
        figures.HostStartupCpuMs = static_cast<double>(host->Counters().RunTimeNs) / 1e6;
    return host;
}

} // namespace

TRunFigures MeasureStartup(const std::filesystem::path& exe)
{
    UseDefaultSettings(exe);
    TRunFigures figures;
    TBenchProcess process(exe);
    TimeStartup(process, exe, figures);
    process.Close(CloseLimit);
    return figures;
}

TRunFigures MeasureOneRun(const std::filesystem::path& exe, const TRunPlan& plan)
{
    UseDefaultSettings(exe);
    TRunFigures figures;
    TBenchProcess process(exe);
    const std::optional<THostProcess> host = TimeStartup(process, exe, figures);

    std::this_thread::sleep_for(plan.Settle);
    const TMemoryFigures memory = process.Memory();
    figures.WorkingSetKiB = memory.WorkingSetKiB;
    figures.PrivateKiB = memory.PrivateKiB;

    TWakeupCounter wakeUps;
    std::optional<TSchedulerCounters> hostBefore;
    if (host)
        hostBefore = host->Counters();
    const std::optional<double> cpuBefore = process.CpuMilliseconds();
    const auto start = std::chrono::steady_clock::now();
    const auto end = start + plan.Idle;
    while (std::chrono::steady_clock::now() < end) {
        if (host)
            wakeUps.Sample(host->Counters().Timeslices);
        std::this_thread::sleep_for(SampleStep);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const std::optional<double> cpuAfter = process.CpuMilliseconds();
    if (cpuBefore && cpuAfter)
        figures.IdleCpuMs = *cpuAfter - *cpuBefore;
    if (host) {
        figures.HostIdleCpuMs = static_cast<double>(host->Counters().RunTimeNs - hostBefore->RunTimeNs) / 1e6;
        figures.WakeUpsPerSecond = wakeUps.WakeUps() / seconds;
    }

    figures.CaretIn = CaretIn(process.Window());
    if (plan.ProbeRepaints) {
        figures.LabelRepaint = ProbeRepaint(process.Window(), TSpot::CentreControl, plan.RepaintWait);
        figures.CaptionRepaint = ProbeRepaint(process.Window(), TSpot::Caption, plan.RepaintWait);
    }
    process.Close(CloseLimit);
    return figures;
}
