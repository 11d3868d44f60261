// Benchmark driver: starts the program and the bare window in turn, several
// times each, and prints how the program compares on start-up, memory and
// idle activity, with the size and imports of both builds of each exe.
//
//   VtBench --program P.exe --baseline B.exe
//           [--program-i686 P32.exe --baseline-i686 B32.exe]
//           [--startup-runs N] [--runs N] [--idle-seconds S]
//
// Start-up is timed over many short runs (start, window shown, close); the
// other figures come from fewer long runs that stay open for the idle span.
//
// Exit code: 0 when every target holds, 2 when one is missed, 1 on error.
#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Measurements.h"
#include "PeImports.h"
#include "Report.h"
#include "Statistics.h"

namespace fs = std::filesystem;

namespace {

struct TOptions
{
    fs::path Program, Baseline, Program32, Baseline32;
    int StartupRuns = 31;
    int Runs = 7;
    int IdleSeconds = 10;
};

TOptions ParseOptions(int argc, wchar_t** argv)
{
    TOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::wstring name = argv[i];
        if (i + 1 >= argc)
            throw std::runtime_error("a value is missing after the last option");
        const wchar_t* value = argv[++i];
        if (name == L"--program")
            options.Program = value;
        else if (name == L"--baseline")
            options.Baseline = value;
        else if (name == L"--program-i686")
            options.Program32 = value;
        else if (name == L"--baseline-i686")
            options.Baseline32 = value;
        else if (name == L"--startup-runs")
            options.StartupRuns = std::stoi(value);
        else if (name == L"--runs")
            options.Runs = std::stoi(value);
        else if (name == L"--idle-seconds")
            options.IdleSeconds = std::stoi(value);
        else
            throw std::runtime_error("unknown option");
    }
    if (options.Program.empty() || options.Baseline.empty())
        throw std::runtime_error("--program and --baseline are required");
    if (options.StartupRuns < 1 || options.Runs < 1 || options.IdleSeconds < 1)
        throw std::runtime_error("--startup-runs, --runs and --idle-seconds must be positive");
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

std::string Number(double value, int decimals)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string SpreadText(const TSpread& spread, int decimals)
{
    return Number(spread.Median, decimals) + " (" + Number(spread.Min, decimals) + "-" + Number(spread.Max, decimals) +
           ")";
}

std::string Ratio(double program, double baseline)
{
    return baseline > 0 ? Number(program / baseline, 2) : "-";
}

std::string Verdict(bool held)
{
    return held ? "held" : "MISSED";
}

// One figure of every run, in run order; empty where a run could not take it.
template <typename Field>
std::vector<std::optional<double>> ByRun(const std::vector<TRunFigures>& runs, Field field)
{
    std::vector<std::optional<double>> values;
    for (const TRunFigures& run : runs)
        values.push_back(field(run));
    return values;
}

std::vector<double> Present(const std::vector<std::optional<double>>& byRun)
{
    std::vector<double> values;
    for (const std::optional<double>& value : byRun)
        if (value)
            values.push_back(*value);
    return values;
}

template <typename Field>
std::vector<double> Collect(const std::vector<TRunFigures>& runs, Field field)
{
    return Present(ByRun(runs, field));
}

constexpr DWORD StartupPause = 500;   // ms between two starts

struct TRatioTarget
{
    double Limit;
};

class TReportBuilder
{
public:
    bool AllHeld = true;
    std::vector<TReportRow> Rows;

    // A figure measured in the runs of both programs, with the median ratio
    // of neighbouring runs held to a limit when one is given.
    template <typename Field>
    void AddSpreadRow(const std::string& figure, const std::vector<TRunFigures>& program,
                      const std::vector<TRunFigures>& baseline, Field field, int decimals,
                      std::optional<TRatioTarget> target, const std::string& unavailable = "not measurable here")
    {
        const std::vector<std::optional<double>> programByRun = ByRun(program, field);
        const std::vector<std::optional<double>> baselineByRun = ByRun(baseline, field);
        const std::vector<double> programValues = Present(programByRun);
        const std::vector<double> baselineValues = Present(baselineByRun);
        if (programValues.empty() || baselineValues.empty()) {
            Rows.push_back({figure, unavailable, "", "", "", ""});
            return;
        }
        const TSpread p = SpreadOf(programValues);
        const TSpread b = SpreadOf(baselineValues);
        const std::optional<double> ratio = MedianPairRatio(programByRun, baselineByRun);
        TReportRow row{figure, SpreadText(p, decimals), SpreadText(b, decimals), ratio ? Number(*ratio, 2) : "-", "",
                       ""};
        if (target) {
            const bool held = ratio && *ratio <= target->Limit;
            row.Target = "ratio <= " + Number(target->Limit, 2);
            row.Verdict = Verdict(held);
            AllHeld = AllHeld && held;
        }
        Rows.push_back(row);
    }

    void AddTargetRow(TReportRow row, bool held)
    {
        row.Verdict = Verdict(held);
        AllHeld = AllHeld && held;
        Rows.push_back(std::move(row));
    }
};

std::string Joined(const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : " ") + name;
    return text;
}

bool OnlySystemDlls(const TExeFacts& facts)
{
    for (const std::string& name : facts.Imports)
        if (!IsSystemDll(name))
            return false;
    return true;
}

void AddExeRows(TReportBuilder& report, const std::string& build, const fs::path& program, const fs::path& baseline,
                std::optional<double> sizeLimitKiB)
{
    const TExeFacts p = ReadExeFacts(program);
    const TExeFacts b = ReadExeFacts(baseline);
    const double pKiB = static_cast<double>(p.Size) / 1024.0;
    const double bKiB = static_cast<double>(b.Size) / 1024.0;
    TReportRow size{build + " exe size (KiB)", Number(pKiB, 1), Number(bKiB, 1), Ratio(pKiB, bKiB), "", ""};
    if (sizeLimitKiB) {
        size.Target = "<= " + Number(*sizeLimitKiB, 0) + " KiB";
        report.AddTargetRow(size, pKiB <= *sizeLimitKiB);
    } else {
        report.Rows.push_back(size);
    }
    report.AddTargetRow({build + " DLLs imported", Joined(p.Imports), Joined(b.Imports), "", "system DLLs only", ""},
                        OnlySystemDlls(p));
}

std::string RepaintText(const std::vector<TRunFigures>& runs,
                        std::optional<TRepaintFinding> TRunFigures::*finding, bool& held, bool& measurable)
{
    int kept = 0, probed = 0;
    for (const TRunFigures& run : runs) {
        const auto& found = run.*finding;
        if (!found || !found->Measurable)
            continue;
        ++probed;
        kept += found->KeptWhileIdle ? 1 : 0;
    }
    measurable = probed > 0;
    held = measurable && kept == probed;
    if (!measurable)
        return "not measurable here";
    return "kept in " + std::to_string(kept) + " of " + std::to_string(probed) + " runs";
}

std::string CaretText(const std::vector<TRunFigures>& runs)
{
    int found = 0;
    std::string where;
    for (const TRunFigures& run : runs)
        if (!run.CaretIn.empty()) {
            ++found;
            where = run.CaretIn;
        }
    if (found == 0)
        return "none";
    return "in " + where + ", " + std::to_string(found) + " of " + std::to_string(runs.size()) + " runs";
}

int RunBenchmark(const TOptions& options)
{
    TRunFolder folder;
    const fs::path program = folder.Copy(options.Program, L"program");
    const fs::path baseline = folder.Copy(options.Baseline, L"baseline");

    TRunPlan plan;
    plan.Idle = std::chrono::seconds(options.IdleSeconds);
    TRunPlan programPlan = plan;
    programPlan.ProbeRepaints = true;

    // One start of each that is not counted: the first start of an exe
    // reads it and Wine's DLLs from disk, every later one from the cache.
    std::fprintf(stderr, "warming up\n");
    MeasureOneRun(program, plan);
    MeasureOneRun(baseline, plan);

    // Alternate which goes first, so neither always meets a warm cache.
    const auto interleaved = [](int runs, const char* kind, auto measureProgram, auto measureBaseline,
                                std::vector<TRunFigures>& programRuns, std::vector<TRunFigures>& baselineRuns) {
        for (int run = 0; run < runs; ++run) {
            const bool programFirst = run % 2 == 0;
            for (int turn = 0; turn < 2; ++turn) {
                const bool isProgram = (turn == 0) == programFirst;
                std::vector<TRunFigures>& into = isProgram ? programRuns : baselineRuns;
                into.push_back(isProgram ? measureProgram() : measureBaseline());
                std::fprintf(stderr, "%s run %d of %d: %-8s start-up %.1f ms\n", kind, run + 1, runs,
                             isProgram ? "program" : "baseline", into.back().StartupMs);
                // Wine ends a process a little after its last handle closes:
                // let that finish, so that the next start is alone.
                Sleep(StartupPause);
            }
        }
    };
    std::vector<TRunFigures> programStarts, baselineStarts;
    interleaved(options.StartupRuns, "start-up", [&] { return MeasureStartup(program); },
                [&] { return MeasureStartup(baseline); }, programStarts, baselineStarts);
    std::vector<TRunFigures> programRuns, baselineRuns;
    interleaved(options.Runs, "idle", [&] { return MeasureOneRun(program, programPlan); },
                [&] { return MeasureOneRun(baseline, plan); }, programRuns, baselineRuns);

    TReportBuilder report;
    const std::string idle = "over " + std::to_string(options.IdleSeconds) + " s idle";
    report.AddSpreadRow("start-up to window shown (ms)", programStarts, baselineStarts,
                        [](const TRunFigures& r) { return std::optional<double>(r.StartupMs); }, 0, TRatioTarget{1.10});
    report.AddSpreadRow("CPU used by then, host scheduler (ms)", programStarts, baselineStarts,
                        [](const TRunFigures& r) { return r.HostStartupCpuMs; }, 0, std::nullopt);
    report.AddSpreadRow("working set once idle (KiB)", programRuns, baselineRuns,
                        [](const TRunFigures& r) { return std::optional<double>(r.WorkingSetKiB); }, 0,
                        TRatioTarget{1.10});
    report.AddSpreadRow("private bytes once idle (KiB)", programRuns, baselineRuns,
                        [](const TRunFigures& r) { return std::optional<double>(r.PrivateKiB); }, 0, std::nullopt);
    report.AddSpreadRow("CPU " + idle + ", GetProcessTimes (ms)", programRuns, baselineRuns,
                        [](const TRunFigures& r) { return r.IdleCpuMs; }, 0, std::nullopt,
                        "not reported: the system gave the driver's own times");
    report.AddSpreadRow("CPU " + idle + ", host scheduler (ms)", programRuns, baselineRuns,
                        [](const TRunFigures& r) { return r.HostIdleCpuMs; }, 1, std::nullopt);

    // The countdown's timer accounts for one wake-up a second; whatever the
    // bare window shows on top is the system's, not the program's.
    const std::vector<double> programWakes = Collect(programRuns, [](const TRunFigures& r) { return r.WakeUpsPerSecond; });
    const std::vector<double> baselineWakes =
        Collect(baselineRuns, [](const TRunFigures& r) { return r.WakeUpsPerSecond; });
    if (programWakes.empty() || baselineWakes.empty()) {
        report.Rows.push_back({"wake-ups per second " + idle, "not measurable here", "", "", "", ""});
    } else {
        const TSpread p = SpreadOf(programWakes);
        const TSpread b = SpreadOf(baselineWakes);
        const double window = 1.0 / options.IdleSeconds;   // one tick more or less at the span's ends
        const bool held = p.Median - b.Median <= 1.0 + window;
        report.AddTargetRow({"wake-ups per second " + idle, SpreadText(p, 2), SpreadText(b, 2), "",
                             "1 (the countdown) above baseline", ""},
                            held);
    }

    report.Rows.push_back({"caret present (GetGUIThreadInfo)", CaretText(programRuns), CaretText(baselineRuns), "", "", ""});

    bool held = false, measurable = false;
    std::string text = RepaintText(programRuns, &TRunFigures::LabelRepaint, held, measurable);
    if (measurable)
        report.AddTargetRow({"label marker over same-text ticks", text, "", "", "kept (no repaint)", ""}, held);
    else
        report.Rows.push_back({"label marker over same-text ticks", text, "", "", "kept (no repaint)", ""});
    text = RepaintText(programRuns, &TRunFigures::CaptionRepaint, held, measurable);
    if (measurable)
        report.AddTargetRow({"caption marker over same-text ticks", text, "", "", "kept (no repaint)", ""}, held);
    else
        report.Rows.push_back({"caption marker over same-text ticks", text, "", "", "kept (no repaint)", ""});

    AddExeRows(report, ReadExeFacts(options.Program).Is64Bit ? "x86-64" : "i686", options.Program, options.Baseline,
               std::nullopt);
    if (!options.Program32.empty() && !options.Baseline32.empty())
        AddExeRows(report, "i686", options.Program32, options.Baseline32, 400.0);

    std::printf("%d start-up runs and %d idle runs of each, interleaved; medians with (min-max);\n"
                "ratio: the median of program / baseline over runs that ran one after the other.\n\n%s",
                options.StartupRuns, options.Runs, FormatTable(report.Rows).c_str());
    std::printf("\ntargets: %s\n", report.AllHeld ? "all held" : "one or more MISSED");
    return report.AllHeld ? 0 : 2;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    try {
        return RunBenchmark(ParseOptions(argc, argv));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "VtBench: %s\n", error.what());
        return 1;
    }
}
