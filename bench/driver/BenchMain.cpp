// Benchmark driver: starts the program and its two yardsticks in turn, many
// times each, and measures start-up, memory and idle activity. The
// yardsticks: the bare window (a window and a message loop) and the raw
// window (the program's windows in plain Win32, without the class library).
// It prints every figure as taken, as JSON; bench/driver/report.py judges
// them (scripts/bench.sh runs both).
//
//   VtBench --program P.exe --bare B.exe --raw R.exe [--program-i686 P32.exe]
//           [--startup-runs N] [--runs N] [--idle-seconds S]
//   VtBench --soak --program P.exe [--ticks N] [--conversions N] [--error-boxes N]
//
// Start-up is timed over many short runs (start, window shown, close); the
// other figures come from fewer long runs that stay open for the idle span.
// The soak drives one start of the program for minutes and counts what it
// holds before and after.
//
// Exit code: 0 when every run was made, 1 on error.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "FormWindow.h"
#include "Measurements.h"
#include "Soak.h"
#include "base/WideText.h"

namespace fs = std::filesystem;

namespace {

// The class of the program's form, as the end-to-end harness finds it; the
// yardsticks' are FormWindow.h's.
constexpr wchar_t ProgramWindowClass[] = L"TFTarvin";

// Wine ends a process a little after its last handle closes: a pause lets
// that finish, so that the next start is alone.
constexpr DWORD PauseBetweenStarts = 500;   // ms

struct TOptions
{
    bool Soak = false;
    fs::path Program, Bare, Raw, ProgramI686;
    int StartupRuns = 31;
    int Runs = 7;
    int IdleSeconds = 10;
    TSoakPlan SoakPlan;
};

int PositiveNumber(const std::wstring& name, const std::wstring& value)
{
    size_t used = 0;
    int number = 0;
    try {
        number = std::stoi(value, &used);
    } catch (const std::logic_error&) {
    }
    if (number < 1 || used != value.size())
        throw std::runtime_error(Narrow(name) + " needs a positive whole number, not " +
                                 Narrow(value));
    return number;
}

TOptions ParseOptions(int argc, wchar_t** argv)
{
    TOptions options;
    const std::map<std::wstring, fs::path*> paths{{L"--program", &options.Program},
                                                  {L"--bare", &options.Bare},
                                                  {L"--raw", &options.Raw},
                                                  {L"--program-i686", &options.ProgramI686}};
    const std::map<std::wstring, int*> counts{{L"--startup-runs", &options.StartupRuns},
                                              {L"--runs", &options.Runs},
                                              {L"--idle-seconds", &options.IdleSeconds},
                                              {L"--ticks", &options.SoakPlan.Ticks},
                                              {L"--conversions", &options.SoakPlan.Conversions},
                                              {L"--error-boxes", &options.SoakPlan.ErrorBoxes}};
    for (int i = 1; i < argc; ++i) {
        const std::wstring name = argv[i];
        if (name == L"--soak") {
            options.Soak = true;
            continue;
        }
        if (i + 1 >= argc)
            throw std::runtime_error("a value is missing after the last option");
        const wchar_t* value = argv[++i];
        if (const auto path = paths.find(name); path != paths.end())
            *path->second = value;
        else if (const auto count = counts.find(name); count != counts.end())
            *count->second = PositiveNumber(name, value);
        else
            throw std::runtime_error("unknown option " + Narrow(name));
    }
    if (options.Program.empty())
        throw std::runtime_error("--program is required");
    if (!options.Soak && (options.Bare.empty() || options.Raw.empty()))
        throw std::runtime_error("--bare and --raw are required");
    return options;
}

struct TEntrant
{
    const TContender& Contender;
    TSeries& Series;
};

// The three take turns, and the one that starts a turn moves on each time,
// so that each meets a warm or a cold cache as often as the others; the
// i-th runs of the three are neighbours, and their ratio is taken.
template <typename Measure>
void TakeTurns(int turns, const char* kind, const std::vector<TEntrant>& entrants, Measure measure)
{
    for (int turn = 0; turn < turns; ++turn)
        for (size_t place = 0; place < entrants.size(); ++place) {
            const TEntrant& entrant = entrants[(static_cast<size_t>(turn) + place) % entrants.size()];
            std::fprintf(stderr, "%s turn %d of %d: %-7s %.0f\n", kind, turn + 1, turns, entrant.Contender.Name.c_str(),
                         measure(entrant));
            Sleep(PauseBetweenStarts);
        }
}

// Every figure unrounded: the report takes medians and ratios of them.
std::string Json(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

std::string Json(const std::optional<double>& value)
{
    return value ? Json(*value) : "null";
}

std::string Json(const std::vector<double>& values)
{
    std::string text;
    for (double value : values)
        text += (text.empty() ? "" : ", ") + Json(value);
    return "[" + text + "]";
}

void RunFootprint(const TOptions& options)
{
    const TContender program{"program", {"bench-program", options.Program}, ProgramWindowClass};
    const TContender bare{"bare", {"bench-bare", options.Bare}, BareWindowClass};
    const TContender raw{"raw", {"bench-raw", options.Raw}, RawFormClass};
    TSeries programSeries, bareSeries, rawSeries;
    const std::vector<TEntrant> entrants{{program, programSeries}, {bare, bareSeries}, {raw, rawSeries}};

    // One start of each that is not counted: the first start of an exe
    // reads it and Wine's DLLs from disk, every later one from the cache.
    std::fprintf(stderr, "warming up\n");
    for (const TEntrant& entrant : entrants)
        MeasureStartup(entrant.Contender);

    TakeTurns(options.StartupRuns, "start-up (ms)", entrants, [](const TEntrant& entrant) {
        entrant.Series.StartupMs.push_back(MeasureStartup(entrant.Contender));
        return entrant.Series.StartupMs.back();
    });
    TakeTurns(options.Runs, "idle, working set (KiB)", entrants, [&](const TEntrant& entrant) {
        MeasureIdle(entrant.Contender, std::chrono::seconds(options.IdleSeconds), &entrant.Contender == &program,
                    entrant.Series);
        return entrant.Series.WorkingSetKiB.back();
    });
    std::optional<double> i686ProgramKiB;
    if (!options.ProgramI686.empty())
        i686ProgramKiB = static_cast<double>(fs::file_size(options.ProgramI686)) / 1024.0;

    std::printf("{\"startup_runs\": %d, \"runs\": %d, \"idle_seconds\": %d, \"i686_program_kib\": %s",
                options.StartupRuns, options.Runs, options.IdleSeconds, Json(i686ProgramKiB).c_str());
    for (const TEntrant& entrant : entrants) {
        const TSeries& series = entrant.Series;
        // The repaints: in how many runs the probe could tell, in how many a same-text tick repainted.
        std::printf(",\n \"%s\": {\"startup_ms\": %s, \"working_set_kib\": %s, \"wake_ups_per_second\": %s,\n"
                    "  \"label_repaints\": [%d, %d], \"caption_repaints\": [%d, %d]}",
                    entrant.Contender.Name.c_str(), Json(series.StartupMs).c_str(), Json(series.WorkingSetKiB).c_str(),
                    Json(series.WakeUpsPerSecond).c_str(), series.LabelRepaints.Probed, series.LabelRepaints.Repainted,
                    series.CaptionRepaints.Probed, series.CaptionRepaints.Repainted);
    }
    std::printf("}\n");
}

void RunSoakMode(const TOptions& options)
{
    const std::vector<TSoakStage> stages = RunSoak(options.Program, options.SoakPlan);
    std::printf("{\"soak\": [");
    for (size_t i = 0; i < stages.size(); ++i) {
        const TSoakCounts& counts = stages[i].Counts;
        std::printf("%s\n {\"stage\": \"%s\", \"gdi_objects\": %s, \"user_objects\": %s, \"kernel_handles\": %s, "
                    "\"windows\": %s, \"private_kib\": %s}",
                    i == 0 ? "" : ",", stages[i].Name.c_str(), Json(counts.GdiObjects).c_str(),
                    Json(counts.UserObjects).c_str(), Json(counts.KernelHandles).c_str(), Json(counts.Windows).c_str(),
                    Json(counts.PrivateKiB).c_str());
    }
    std::printf("]}\n");
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    try {
        const TOptions options = ParseOptions(argc, argv);
        if (options.Soak)
            RunSoakMode(options);
        else
            RunFootprint(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "VtBench: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
