#include "Report.h"

#include <algorithm>
#include <cstdio>

#include "PeImports.h"
#include "Statistics.h"
#include "Targets.h"

namespace {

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

std::string RatioText(std::optional<double> ratio)
{
    return ratio ? Number(*ratio, 2) : "-";
}

std::string Verdict(bool held)
{
    return held ? "held" : "MISSED";
}

std::string Joined(const std::vector<std::string>& parts, const std::string& separator)
{
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : separator) + part;
    return text;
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

std::string SpreadOrDash(const std::vector<double>& values, int decimals)
{
    return values.empty() ? "-" : SpreadText(SpreadOf(values), decimals);
}

bool OnlySystemDlls(const TExeFacts& facts)
{
    return std::all_of(facts.Imports.begin(), facts.Imports.end(), IsSystemDll);
}

std::string RepaintText(const std::vector<TRunFigures>& runs, std::optional<TRepaintFinding> TRunFigures::*finding,
                        bool& held, bool& measurable)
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

constexpr size_t FootprintColumns = 8;

} // namespace

std::string FormatTable(const TCells& header, const std::vector<TCells>& rows)
{
    std::vector<size_t> widths(header.size(), 3);
    const auto widen = [&](const TCells& cells) {
        for (size_t i = 0; i < widths.size() && i < cells.size(); ++i)
            widths[i] = std::max(widths[i], cells[i].size());
    };
    widen(header);
    for (const TCells& row : rows)
        widen(row);
    const auto line = [&](const TCells& cells) {
        std::string text = "|";
        for (size_t i = 0; i < widths.size(); ++i) {
            const std::string cell = i < cells.size() ? cells[i] : "";
            text += " " + cell + std::string(widths[i] - cell.size(), ' ') + " |";
        }
        return text + "\n";
    };
    TCells rule;
    for (size_t width : widths)
        rule.push_back(std::string(width, '-'));

    std::string table = line(header) + line(rule);
    for (const TCells& row : rows)
        table += line(row);
    return table;
}

void TFootprintReport::AddRow(TCells cells)
{
    cells.resize(FootprintColumns);
    FRows.push_back(std::move(cells));
}

void TFootprintReport::AddHeldRow(TCells cells, std::string target, bool held)
{
    cells.resize(FootprintColumns);
    cells[6] = std::move(target);
    cells[7] = Verdict(held);
    FAllHeld = FAllHeld && held;
    FRows.push_back(std::move(cells));
}

// A figure measured in the runs of all three, with the median ratio of
// neighbouring runs held to each limit that is given.
template <typename Field>
void TFootprintReport::AddSpreadRow(const std::string& figure, const TRunSeries& runs, Field field, int decimals,
                                    TRatioLimits limits, const std::string& unavailable)
{
    const auto program = ByRun(runs.Program, field);
    const auto bare = ByRun(runs.Bare, field);
    const auto raw = ByRun(runs.Raw, field);
    if (Present(program).empty() || Present(bare).empty()) {
        AddRow({figure, unavailable});
        return;
    }
    const std::optional<double> overBare = MedianPairRatio(program, bare);
    const std::optional<double> overRaw = MedianPairRatio(program, raw);
    const TCells cells{figure,
                       SpreadOrDash(Present(program), decimals),
                       SpreadOrDash(Present(bare), decimals),
                       SpreadOrDash(Present(raw), decimals),
                       RatioText(overBare),
                       RatioText(overRaw)};
    std::vector<std::string> targets, verdicts;
    bool held = true;
    const auto check = [&](const char* against, std::optional<double> limit, std::optional<double> ratio) {
        if (!limit)
            return;
        const bool within = ratio && *ratio <= *limit;
        targets.push_back(std::string(against) + " <= " + Number(*limit, 2));
        verdicts.push_back(Verdict(within));
        held = held && within;
    };
    check("/bare", limits.OverBare, overBare);
    check("/raw", limits.OverRaw, overRaw);
    if (targets.empty()) {
        AddRow(cells);
        return;
    }
    TCells row = cells;
    row.push_back(Joined(targets, ", "));
    row.push_back(Joined(verdicts, ", "));
    FAllHeld = FAllHeld && held;
    FRows.push_back(std::move(row));
}

void TFootprintReport::AddStartupRows(const TRunSeries& starts)
{
    AddSpreadRow("start-up to window shown (ms)", starts,
                 [](const TRunFigures& r) { return std::optional<double>(r.StartupMs); }, 0,
                 {Targets.StartupOverBare, Targets.StartupOverRaw});
    AddSpreadRow("CPU used by then, host scheduler (ms)", starts, [](const TRunFigures& r) { return r.HostStartupCpuMs; },
                 0, {});
}

void TFootprintReport::AddIdleRows(const TRunSeries& runs, int idleSeconds)
{
    const std::string idle = "over " + std::to_string(idleSeconds) + " s idle";
    AddSpreadRow("working set once idle (KiB)", runs,
                 [](const TRunFigures& r) { return std::optional<double>(r.WorkingSetKiB); }, 0,
                 {Targets.WorkingSetOverBare, Targets.WorkingSetOverRaw});
    AddSpreadRow("private bytes once idle (KiB)", runs,
                 [](const TRunFigures& r) { return std::optional<double>(r.PrivateKiB); }, 0, {});
    AddSpreadRow("CPU " + idle + ", GetProcessTimes (ms)", runs, [](const TRunFigures& r) { return r.IdleCpuMs; }, 0,
                 {}, "not reported: the system gave the driver's own times");
    AddSpreadRow("CPU " + idle + ", host scheduler (ms)", runs, [](const TRunFigures& r) { return r.HostIdleCpuMs; }, 1,
                 {});

    // The countdown's timer accounts for one wake-up a second; whatever the
    // bare window shows on top is the system's, not the program's.
    const auto wakeUps = [](const std::vector<TRunFigures>& series) {
        return Present(ByRun(series, [](const TRunFigures& r) { return r.WakeUpsPerSecond; }));
    };
    const std::vector<double> program = wakeUps(runs.Program), bare = wakeUps(runs.Bare), raw = wakeUps(runs.Raw);
    const std::string wakeUpFigure = "wake-ups per second " + idle;
    if (program.empty() || bare.empty()) {
        AddRow({wakeUpFigure, "not measurable here"});
    } else {
        const double window = 1.0 / idleSeconds;   // one tick more or less at the span's ends
        const bool held = SpreadOf(program).Median - SpreadOf(bare).Median <= Targets.WakeUpsAboveBare + window;
        AddHeldRow({wakeUpFigure, SpreadOrDash(program, 2), SpreadOrDash(bare, 2), SpreadOrDash(raw, 2)},
                   Number(Targets.WakeUpsAboveBare, 0) + " (the countdown) above bare", held);
    }

    AddRow({"caret present (GetGUIThreadInfo)", CaretText(runs.Program), CaretText(runs.Bare), CaretText(runs.Raw)});

    for (const auto& [figure, finding] : {std::pair{"label marker over same-text ticks", &TRunFigures::LabelRepaint},
                                          std::pair{"caption marker over same-text ticks", &TRunFigures::CaptionRepaint}}) {
        bool held = false, measurable = false;
        const std::string text = RepaintText(runs.Program, finding, held, measurable);
        if (measurable)
            AddHeldRow({figure, text}, "kept (no repaint)", held);
        else
            AddRow({figure, text, "", "", "", "", "kept (no repaint)"});
    }
}

void TFootprintReport::AddExeRows(const std::string& build, const TExeSet& exes, std::optional<double> sizeLimitKiB)
{
    const TExeFacts program = ReadExeFacts(exes.Program);
    const TExeFacts bare = ReadExeFacts(exes.Bare);
    const TExeFacts raw = ReadExeFacts(exes.Raw);
    const auto kiB = [](const TExeFacts& facts) { return static_cast<double>(facts.Size) / 1024.0; };
    TCells size{build + " exe size (KiB)",
                Number(kiB(program), 1),
                Number(kiB(bare), 1),
                Number(kiB(raw), 1),
                RatioText(kiB(program) / kiB(bare)),
                RatioText(kiB(program) / kiB(raw))};
    if (sizeLimitKiB)
        AddHeldRow(size, "<= " + Number(*sizeLimitKiB, 0) + " KiB", kiB(program) <= *sizeLimitKiB);
    else
        AddRow(size);
    AddHeldRow({build + " DLLs imported", Joined(program.Imports, " "), Joined(bare.Imports, " "),
                Joined(raw.Imports, " ")},
               "system DLLs only", OnlySystemDlls(program));
}

std::string TFootprintReport::Table() const
{
    return FormatTable({"figure", "program", "bare", "raw", "program/bare", "program/raw", "target", "verdict"}, FRows);
}

TSoakReport::TSoakReport(const TSoakResult& result)
{
    TCells header{"figure"};
    for (const TSoakStage& stage : result.Stages)
        header.push_back(stage.Name);
    header.insert(header.end(), {"growth", "allowed growth", "verdict"});
    const size_t columns = header.size();
    const size_t stages = result.Stages.size();

    std::vector<TCells> rows;
    const auto addCount = [&](const std::string& figure, std::optional<double> TSoakCounts::*count, double allowed,
                              int decimals) {
        TCells row{figure};
        const std::optional<double>& first = result.Stages.front().Counts.*count;
        const std::optional<double>& last = result.Stages.back().Counts.*count;
        if (!first || !last) {
            row.push_back("not answered by this system");
            row.resize(columns);
            rows.push_back(row);
            return;
        }
        for (const TSoakStage& stage : result.Stages) {
            const std::optional<double>& value = stage.Counts.*count;
            row.push_back(value ? Number(*value, decimals) : "-");
        }
        const double growth = *last - *first;
        const bool held = growth <= allowed;
        row.insert(row.end(), {Number(growth, decimals), Number(allowed, decimals), Verdict(held)});
        FAllHeld = FAllHeld && held;
        rows.push_back(row);
    };
    addCount("GDI objects (GetGuiResources)", &TSoakCounts::GdiObjects, Targets.SoakGdiObjects, 0);
    addCount("USER objects (GetGuiResources)", &TSoakCounts::UserObjects, Targets.SoakUserObjects, 0);
    addCount("kernel handles (GetProcessHandleCount)", &TSoakCounts::KernelHandles, Targets.SoakKernelHandles, 0);
    addCount("kernel handles (system handle list)", &TSoakCounts::ListedHandles, Targets.SoakKernelHandles, 0);
    addCount("windows (EnumWindows, EnumChildWindows)", &TSoakCounts::Windows, Targets.SoakWindows, 0);
    addCount("private bytes (KiB)", &TSoakCounts::PrivateKiB, Targets.SoakPrivateKiB, 0);

    TCells seconds{"seconds taken", ""};
    for (size_t i = 1; i < stages; ++i)
        seconds.push_back(Number(result.Stages[i].Seconds, 1));
    seconds.resize(columns);
    rows.push_back(seconds);

    const bool exitedCleanly = result.ExitCode && *result.ExitCode == 0;
    TCells exitRow{"exit code when closed"};
    exitRow.resize(stages);
    exitRow.push_back(result.ExitCode ? std::to_string(*result.ExitCode) : "still running");
    exitRow.insert(exitRow.end(), {"", "must be 0", Verdict(exitedCleanly)});
    FAllHeld = FAllHeld && exitedCleanly;
    rows.push_back(exitRow);

    FTable = FormatTable(header, rows);
}
