#include "Report.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <tuple>

#include "Targets.h"

namespace {

using TCells = std::vector<std::string>;
using TByTurn = std::vector<std::optional<double>>;

constexpr char Unmeasurable[] = "not measurable here";

std::string Number(double value, int decimals)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string EstimateText(const TEstimate& estimate, int decimals)
{
    const std::string median = Number(estimate.Median, decimals);
    if (!estimate.Low)
        return median + " [too few runs]";
    return median + " [" + Number(*estimate.Low, decimals) + ", " + Number(*estimate.High, decimals) + "]";
}

std::vector<double> Present(const TByTurn& byTurn)
{
    std::vector<double> values;
    for (const std::optional<double>& value : byTurn)
        if (value)
            values.push_back(*value);
    return values;
}

std::string EstimateOf(const TByTurn& byTurn, int decimals)
{
    const std::vector<double> values = Present(byTurn);
    return values.empty() ? "-" : EstimateText(EstimateMedian(values), decimals);
}

// A Markdown table, so that it reads the same in a terminal and pasted into
// the benchmark log; the last two columns are the target and its verdict.
class TTable
{
public:
    explicit TTable(TCells header) : FHeader(std::move(header)) {}

    void Add(TCells cells)
    {
        cells.resize(FHeader.size());
        FRows.push_back(std::move(cells));
    }
    void AddJudged(TCells cells, std::string target, TVerdict verdict)
    {
        cells.resize(FHeader.size() - 2);
        cells.push_back(std::move(target));
        cells.push_back(VerdictText(verdict));
        FRows.push_back(std::move(cells));
        if (Rank(verdict) > Rank(FReport.Overall))
            FReport.Overall = verdict;
    }
    void AddUnmeasurable(TCells cells, std::string target)
    {
        cells.resize(FHeader.size() - 2);
        cells.push_back(std::move(target));
        cells.push_back(Unmeasurable);
        FRows.push_back(std::move(cells));
        ++FReport.Unmeasurable;
    }

    TReport Finish()
    {
        std::vector<size_t> widths(FHeader.size(), 3);
        const auto widen = [&](const TCells& cells) {
            for (size_t i = 0; i < widths.size(); ++i)
                widths[i] = std::max(widths[i], cells[i].size());
        };
        widen(FHeader);
        for (const TCells& row : FRows)
            widen(row);
        const auto line = [&](const TCells& cells) {
            std::string text = "|";
            for (size_t i = 0; i < widths.size(); ++i)
                text += " " + cells[i] + std::string(widths[i] - cells[i].size(), ' ') + " |";
            return text + "\n";
        };
        TCells rule;
        for (size_t width : widths)
            rule.push_back(std::string(width, '-'));
        FReport.Table = line(FHeader) + line(rule);
        for (const TCells& row : FRows)
            FReport.Table += line(row);
        return FReport;
    }

private:
    static int Rank(TVerdict verdict)
    {
        return verdict == TVerdict::Missed ? 2 : verdict == TVerdict::NotSettled ? 1 : 0;
    }

    TCells FHeader;
    std::vector<TCells> FRows;
    TReport FReport;
};

using TField = std::function<TByTurn(const TSeries&)>;

// A figure of all three, with the program's ratio to each yardstick in the
// same turn held to its limit: one row per limit.
void AddRatioRows(TTable& table, const std::string& figure, const TFootprint& footprint, const TField& field,
                  double overBare, double overRaw)
{
    const TByTurn program = field(footprint.Program), bare = field(footprint.Bare), raw = field(footprint.Raw);
    table.Add({figure, EstimateOf(program, 0), EstimateOf(bare, 0), EstimateOf(raw, 0)});
    for (const auto& [against, yardstick, limit] :
         {std::tuple{"program/bare", &bare, overBare}, std::tuple{"program/raw", &raw, overRaw}}) {
        const TEstimate ratio = EstimateMedian(PairRatios(program, *yardstick));
        table.AddJudged({"", "", "", "", against, EstimateText(ratio, 3)}, "<= " + Number(limit, 2), AtMost(ratio, limit));
    }
}

void AddWakeUpRow(TTable& table, const TFootprint& footprint)
{
    const TField field = [](const TSeries& series) {
        TByTurn values;
        for (const TIdleFigures& run : series.Idle)
            values.push_back(run.WakeUpsPerSecond);
        return values;
    };
    const std::string figure = "wake-ups per second over " + std::to_string(footprint.IdleSeconds) + " s idle";
    // One tick more or less can fall into the span at its ends.
    const double allowed = Targets.WakeUpsAboveBare + 1.0 / footprint.IdleSeconds;
    const std::string target = "<= " + Number(allowed, 2) + " (the countdown's tick)";
    const TByTurn program = field(footprint.Program), bare = field(footprint.Bare);
    const std::vector<double> differences = PairDifferences(program, bare);
    if (differences.empty()) {
        table.AddUnmeasurable({figure}, target);
        return;
    }
    const TEstimate above = EstimateMedian(differences);
    table.AddJudged({figure, EstimateOf(program, 2), EstimateOf(bare, 2), EstimateOf(field(footprint.Raw), 2),
                     "program-bare", EstimateText(above, 2)},
                    target, AtMost(above, allowed));
}

// Counted, not estimated: in how many runs a same-text tick repainted.
void AddRepaintRow(TTable& table, const std::string& figure, const std::vector<TIdleFigures>& runs,
                   std::optional<TRepaintFinding> TIdleFigures::*finding)
{
    int probed = 0, repainted = 0;
    for (const TIdleFigures& run : runs)
        if (const auto& found = run.*finding; found && found->Measurable) {
            ++probed;
            repainted += found->KeptWhileIdle ? 0 : 1;
        }
    const std::string target = "repainted in <= " + std::to_string(Targets.SameTextTickRepaints) + " runs";
    if (probed == 0) {
        table.AddUnmeasurable({figure}, target);
        return;
    }
    table.AddJudged({figure, "repainted in " + std::to_string(repainted) + " of " + std::to_string(probed) + " runs"},
                    target, repainted <= Targets.SameTextTickRepaints ? TVerdict::Held : TVerdict::Missed);
}

} // namespace

TReport FootprintReport(const TFootprint& footprint)
{
    TTable table({"figure", "program", "bare", "raw", "compared", "median [95% interval]", "target", "verdict"});
    AddRatioRows(
        table, "start-up to window shown (ms)", footprint,
        [](const TSeries& series) { return TByTurn(series.StartupMs.begin(), series.StartupMs.end()); },
        Targets.StartupOverBare, Targets.StartupOverRaw);
    AddRatioRows(
        table, "working set once idle (KiB)", footprint,
        [](const TSeries& series) {
            TByTurn values;
            for (const TIdleFigures& run : series.Idle)
                values.push_back(run.WorkingSetKiB);
            return values;
        },
        Targets.WorkingSetOverBare, Targets.WorkingSetOverRaw);
    AddWakeUpRow(table, footprint);
    AddRepaintRow(table, "label over same-text ticks", footprint.Program.Idle, &TIdleFigures::LabelRepaint);
    AddRepaintRow(table, "caption over same-text ticks", footprint.Program.Idle, &TIdleFigures::CaptionRepaint);
    // A file's size is exact: nothing to estimate.
    const std::string sizeTarget = "<= " + Number(Targets.I686ExeSizeKiB, 0);
    if (footprint.I686ProgramKiB)
        table.AddJudged({"i686 exe size (KiB)", Number(*footprint.I686ProgramKiB, 1)}, sizeTarget,
                        *footprint.I686ProgramKiB <= Targets.I686ExeSizeKiB ? TVerdict::Held : TVerdict::Missed);
    else
        table.AddUnmeasurable({"i686 exe size (KiB)", "no i686 exe given"}, sizeTarget);
    return table.Finish();
}

TReport SoakReport(const std::vector<TSoakStage>& stages)
{
    TCells header{"figure"};
    for (const TSoakStage& stage : stages)
        header.push_back(stage.Name);
    header.insert(header.end(), {"growth", "allowed growth", "verdict"});
    TTable table(header);

    // The counts are exact, so the growth is judged as it is.
    const auto addCount = [&](const std::string& figure, std::optional<double> TSoakCounts::*count, double allowed) {
        const std::optional<double>& first = stages.front().Counts.*count;
        const std::optional<double>& last = stages.back().Counts.*count;
        if (!first || !last) {
            table.AddUnmeasurable({figure, "not answered by this system"}, Number(allowed, 0));
            return;
        }
        TCells row{figure};
        for (const TSoakStage& stage : stages)
            row.push_back(stage.Counts.*count ? Number(*(stage.Counts.*count), 0) : "-");
        row.push_back(Number(*last - *first, 0));
        table.AddJudged(row, Number(allowed, 0), *last - *first <= allowed ? TVerdict::Held : TVerdict::Missed);
    };
    addCount("GDI objects (GetGuiResources)", &TSoakCounts::GdiObjects, Targets.SoakGdiObjects);
    addCount("USER objects (GetGuiResources)", &TSoakCounts::UserObjects, Targets.SoakUserObjects);
    addCount("kernel handles (own count, else the system's list)", &TSoakCounts::KernelHandles, Targets.SoakKernelHandles);
    addCount("windows, top-level and child", &TSoakCounts::Windows, Targets.SoakWindows);
    addCount("private bytes (KiB)", &TSoakCounts::PrivateKiB, Targets.SoakPrivateKiB);
    return table.Finish();
}
