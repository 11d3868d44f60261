// Benchmark driver: starts the program and its two yardsticks in turn,
// several times each, and prints how the program compares on start-up,
// memory and idle activity, with the size and imports of both builds of
// each exe. The yardsticks: the bare window (a window and a message loop)
// and the raw window (the program's windows in plain Win32, without the
// class library).
//
//   VtBench --program P.exe --bare B.exe --raw R.exe
//           [--program-i686 P32.exe --bare-i686 B32.exe --raw-i686 R32.exe]
//           [--startup-runs N] [--runs N] [--idle-seconds S]
//   VtBench --soak --program P.exe [--ticks N] [--conversions N] [--error-boxes N]
//
// Start-up is timed over many short runs (start, window shown, close); the
// other figures come from fewer long runs that stay open for the idle span.
// The soak drives one start of the program for minutes and counts what it
// holds before and after.
//
// Exit code: 0 when every target holds, 2 when one is missed, 1 on error.
#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "Measurements.h"
#include "PeImports.h"
#include "Report.h"
#include "Soak.h"
#include "Targets.h"

namespace fs = std::filesystem;

namespace {

struct TOptions
{
    bool Soak = false;
    TExeSet Exes, Exes32;
    int StartupRuns = 31;
    int Runs = 7;
    int IdleSeconds = 10;
    TSoakPlan SoakPlan;
};

int PositiveNumber(const wchar_t* value)
{
    const int number = std::stoi(value);
    if (number < 1)
        throw std::runtime_error("the counts, runs and seconds must be positive");
    return number;
}

TOptions ParseOptions(int argc, wchar_t** argv)
{
    TOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::wstring name = argv[i];
        if (name == L"--soak") {
            options.Soak = true;
            continue;
        }
        if (i + 1 >= argc)
            throw std::runtime_error("a value is missing after the last option");
        const wchar_t* value = argv[++i];
        if (name == L"--program")
            options.Exes.Program = value;
        else if (name == L"--bare")
            options.Exes.Bare = value;
        else if (name == L"--raw")
            options.Exes.Raw = value;
        else if (name == L"--program-i686")
            options.Exes32.Program = value;
        else if (name == L"--bare-i686")
            options.Exes32.Bare = value;
        else if (name == L"--raw-i686")
            options.Exes32.Raw = value;
        else if (name == L"--startup-runs")
            options.StartupRuns = PositiveNumber(value);
        else if (name == L"--runs")
            options.Runs = PositiveNumber(value);
        else if (name == L"--idle-seconds")
            options.IdleSeconds = PositiveNumber(value);
        else if (name == L"--ticks")
            options.SoakPlan.Ticks = PositiveNumber(value);
        else if (name == L"--conversions")
            options.SoakPlan.Conversions = PositiveNumber(value);
        else if (name == L"--error-boxes")
            options.SoakPlan.ErrorBoxes = PositiveNumber(value);
        else
            throw std::runtime_error("unknown option " + std::string(name.begin(), name.end()));
    }
    if (options.Exes.Program.empty())
        throw std::runtime_error("--program is required");
    if (!options.Soak && (options.Exes.Bare.empty() || options.Exes.Raw.empty()))
        throw std::runtime_error("--bare and --raw are required");
    return options;
}

// Copies of the exes in a folder of this run's own: the program writes its
// settings file beside itself, and the copies' paths name their processes.
class TRunFolder
{
public:
    TRunFolder()
    {
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        FPath = fs::path(temp) / (L"vt-bench-" + std::to_wstring(GetCurrentProcessId()));
        fs::remove_all(FPath);
        fs::create_directories(FPath);
    }
    ~TRunFolder()
    {
        std::error_code ignored;
        fs::remove_all(FPath, ignored);
    }
    TRunFolder(const TRunFolder&) = delete;
    TRunFolder& operator=(const TRunFolder&) = delete;

    fs::path Copy(const fs::path& exe, const std::wstring& subfolder) const
    {
        const fs::path folder = FPath / subfolder;
        fs::create_directories(folder);
        const fs::path copy = folder / exe.filename();
        fs::copy_file(exe, copy, fs::copy_options::overwrite_existing);
        return copy;
    }

private:
    fs::path FPath;
};

constexpr DWORD StartupPause = 500;   // ms between two starts

// One of the three exes under measurement, and its runs so far.
struct TContender
{
    const char* Name;
    fs::path Exe;
    std::vector<TRunFigures>* Runs;
};

// The three take turns, and the one that starts a turn moves on each time,
// so that each meets a warm or a cold cache as often as the others.
template <typename Measure>
void TakeTurns(int turns, const char* kind, std::vector<TContender> contenders, Measure measure)
{
    const size_t count = contenders.size();
    for (int turn = 0; turn < turns; ++turn) {
        for (size_t place = 0; place < count; ++place) {
            const TContender& contender = contenders[(static_cast<size_t>(turn) + place) % count];
            contender.Runs->push_back(measure(contender));
            std::fprintf(stderr, "%s turn %d of %d: %-7s start-up %.1f ms\n", kind, turn + 1, turns, contender.Name,
                         contender.Runs->back().StartupMs);
            // Wine ends a process a little after its last handle closes:
            // let that finish, so that the next start is alone.
            Sleep(StartupPause);
        }
    }
}

int RunFootprint(const TOptions& options)
{
    TRunFolder folder;
    const TExeSet copies{folder.Copy(options.Exes.Program, L"program"), folder.Copy(options.Exes.Bare, L"bare"),
                         folder.Copy(options.Exes.Raw, L"raw")};

    TRunPlan plan;
    plan.Idle = std::chrono::seconds(options.IdleSeconds);

    // One start of each that is not counted: the first start of an exe
    // reads it and Wine's DLLs from disk, every later one from the cache.
    std::fprintf(stderr, "warming up\n");
    for (const fs::path& exe : {copies.Program, copies.Bare, copies.Raw})
        MeasureOneRun(exe, plan);

    TRunSeries starts;
    TakeTurns(options.StartupRuns, "start-up",
              {{"program", copies.Program, &starts.Program},
               {"bare", copies.Bare, &starts.Bare},
               {"raw", copies.Raw, &starts.Raw}},
              [](const TContender& contender) { return MeasureStartup(contender.Exe); });
    TRunSeries idle;
    TakeTurns(options.Runs, "idle",
              {{"program", copies.Program, &idle.Program},
               {"bare", copies.Bare, &idle.Bare},
               {"raw", copies.Raw, &idle.Raw}},
              [&](const TContender& contender) {
                  TRunPlan own = plan;
                  own.ProbeRepaints = contender.Exe == copies.Program;
                  return MeasureOneRun(contender.Exe, own);
              });

    TFootprintReport report;
    report.AddStartupRows(starts);
    report.AddIdleRows(idle, options.IdleSeconds);
    report.AddExeRows(ReadExeFacts(options.Exes.Program).Is64Bit ? "x86-64" : "i686", options.Exes, std::nullopt);
    if (!options.Exes32.Program.empty() && !options.Exes32.Bare.empty() && !options.Exes32.Raw.empty())
        report.AddExeRows("i686", options.Exes32, Targets.I686ExeSizeKiB);

    std::printf("%d start-up turns and %d idle turns of the three, each turn one start of each; medians with\n"
                "(min-max); program/bare and program/raw: the median ratio over turns.\n\n%s",
                options.StartupRuns, options.Runs, report.Table().c_str());
    std::printf("\ntargets: %s\n", report.AllHeld() ? "all held" : "one or more MISSED");
    return report.AllHeld() ? 0 : 2;
}

int RunSoakMode(const TOptions& options)
{
    TRunFolder folder;
    const TSoakResult result = RunSoak(folder.Copy(options.Exes.Program, L"soak"), options.SoakPlan);
    const TSoakReport report(result);
    std::printf("soak: one start of the program; ticks posted as WM_TIMER with the countdown's timer id (%d)\n"
                "at the application window, conversions and impossible dates typed into the field with Enter,\n"
                "each error box dismissed before the next; counted after a warm-up of each action.\n"
                "%d conversion results were overwritten by a countdown tick before they were read, and made again.\n\n%s",
                result.TimerId, result.ConversionsRepeated, report.Table().c_str());
    std::printf("\nsoak: %s\n", report.AllHeld() ? "no growth beyond the allowance" : "GROWTH beyond the allowance");
    return report.AllHeld() ? 0 : 2;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    try {
        const TOptions options = ParseOptions(argc, argv);
        return options.Soak ? RunSoakMode(options) : RunFootprint(options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "VtBench: %s\n", error.what());
        return 1;
    }
}
