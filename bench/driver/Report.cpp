/*
 * Turns measured series and soak counts into text tables with a verdict for each judged row.
 * FootprintReport and SoakReport choose the rows and their limits, while TTable collects the cells
 * and keeps the worst verdict and the number of unmeasurable rows as they are added. Finish comes
 * last, because the column widths depend on all rows. Timed and sampled figures are judged by an
 * estimated median, while sizes and counts are compared directly with their limit.
 */
#include "Report.h"

#include <algorithm>
#include <cstdio>

#include "Targets.h"

namespace {

using TCells = std::vector<std::string>;

std::string Number(double value, int decimals)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// Low decides for both ends: when it is set, High is read as well. A median of 1.02 with the ends
// 1.01 and 1.04 gives "1.02 [1.01, 1.04]" at two decimals.
std::string EstimateText(const TEstimate& estimate, int decimals)
{
    const std::string median = Number(estimate.Median, decimals);
    if (!estimate.Low)
        return median + " [too few runs]";
    return median + " [" + Number(*estimate.Low, decimals) + ", " + Number(*estimate.High, decimals) + "]";
}

std::string EstimateText(const std::vector<double>& values, int decimals)
{
    // A series can be empty, as the wake-ups are where the host is not visible; it shows a dash
    // and no median is asked for.
    return values.empty() ? "-" : EstimateText(EstimateMedian(values), decimals);
}

// The last two columns are the target and its verdict.
class TTable
{
public:
    explicit TTable(TCells header) : FHeader(std::move(header)) {}

    void Add(TCells cells)
    {
        // Finish indexes every row by the header's columns, so a short row is filled up with empty
        // cells.
        cells.resize(FHeader.size());
        FRows.push_back(std::move(cells));
    }
    void AddJudged(TCells cells, const std::string& target, TVerdict verdict)
    {
        AddTargetRow(std::move(cells), target, VerdictText(verdict));
        // The overall verdict is carried along row by row, so a row that goes in through Add has
        // no influence on it.
        FReport.Overall = Worst(FReport.Overall, verdict);
    }
    void AddUnmeasurable(TCells cells, const std::string& target)
    {
        // NotMeasured goes into the overall verdict like any other. The separate count tells how
        // many rows had nothing to judge.
        AddJudged(std::move(cells), target, TVerdict::NotMeasured);
        ++FReport.Unmeasurable;
    }

    TReport Finish()
    {
        // Each column is as wide as its longest cell, header included, and at least three
        // characters. Widths count bytes, so the padding lines up for ASCII text.
        std::vector<size_t> widths(FHeader.size(), 3);
        const auto widen = [&](const TCells& cells) {
            for (size_t i = 0; i < widths.size(); ++i)
                widths[i] = std::max(widths[i], cells[i].size());
        };
        widen(FHeader);
        std::for_each(FRows.begin(), FRows.end(), widen);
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
    void AddTargetRow(TCells cells, const std::string& target, const std::string& verdict)
    {
        // Cutting or filling up to two short of the header puts target and verdict in the last
        // columns however many cells were given. Under eight headings, a row of two cells grows to
        // six, and the target becomes the seventh.
        cells.resize(FHeader.size() - 2);
        cells.insert(cells.end(), {target, verdict});
        FRows.push_back(std::move(cells));
    }

    TCells FHeader;
    std::vector<TCells> FRows;
    TReport FReport;
};

// A way of setting the program's figure against a yardstick's in the same
// turn, and the limit that the combined figure is held to.
struct TComparison
{
    std::string Compared;
    // One combined figure per turn; empty means that the two sides could not be compared, and
    // AddFigure then adds an unmeasurable row.
    std::vector<double> Values;
    double Limit;
    std::string Target;
    int Decimals;
};

// The member pointer picks the same series from all three exes. Their own medians go into one row
// without a verdict; each comparison follows in a row of its own, with the first four cells blank,
// and only these rows are judged.
void AddFigure(TTable& table, const std::string& figure, const TFootprint& footprint,
               const std::vector<double> TSeries::*values, int decimals, const std::vector<TComparison>& comparisons)
{
    table.Add({figure, EstimateText(footprint.Program.*values, decimals), EstimateText(footprint.Bare.*values, decimals),
               EstimateText(footprint.Raw.*values, decimals)});
    for (const TComparison& comparison : comparisons) {
        if (comparison.Values.empty()) {
            table.AddUnmeasurable({"", "", "", "", comparison.Compared}, comparison.Target);
            continue;
        }
        const TEstimate estimate = EstimateMedian(comparison.Values);
        table.AddJudged({"", "", "", "", comparison.Compared, EstimateText(estimate, comparison.Decimals)},
                        comparison.Target, AtMost(estimate, comparison.Limit));
    }
}

std::vector<TComparison> RatioLimits(const TFootprint& footprint, const std::vector<double> TSeries::*values,
                                     double overBare, double overRaw)
{
    // At two decimals a ratio of 1.034 would print as 1.03 and seem to meet that limit.
    constexpr int ratioDecimals = 3;   // the tightest target is 1.03
    return {{"program/bare", PairRatios(footprint.Program.*values, footprint.Bare.*values), overBare,
             "<= " + Number(overBare, 2), ratioDecimals},
            {"program/raw", PairRatios(footprint.Program.*values, footprint.Raw.*values), overRaw,
             "<= " + Number(overRaw, 2), ratioDecimals}};
}

// An exact figure (a size, a count) is judged as it is.
TVerdict Exactly(bool within)
{
    return within ? TVerdict::Held : TVerdict::Missed;
}

// Counted, not estimated: in how many runs a same-text tick repainted.
void AddRepaintRow(TTable& table, const std::string& figure, const TRepaintCount& count)
{
    const std::string target = "repainted in <= " + std::to_string(Targets.SameTextTickRepaints) + " runs";
    // Only runs in which the probe could tell are counted. With none of them, "0 of 0" would pass
    // as held, so the row is marked unmeasurable instead.
    if (count.Probed == 0)
        table.AddUnmeasurable({figure}, target);
    else
        table.AddJudged({figure, "repainted in " + std::to_string(count.Repainted) + " of " +
                                     std::to_string(count.Probed) + " runs"},
                        target, Exactly(count.Repainted <= Targets.SameTextTickRepaints));
}

} // namespace

// The start-up, working set and wake-up rows set the program against the yardsticks; the repaint
// and size rows look at the program alone.
TReport FootprintReport(const TFootprint& footprint)
{
    TTable table({"figure", "program", "bare", "raw", "compared", "median [95% interval]", "target", "verdict"});
    AddFigure(table, "start-up to window shown (ms)", footprint, &TSeries::StartupMs, 0,
              RatioLimits(footprint, &TSeries::StartupMs, Targets.StartupOverBare, Targets.StartupOverRaw));
    AddFigure(table, "working set once idle (KiB)", footprint, &TSeries::WorkingSetKiB, 0,
              RatioLimits(footprint, &TSeries::WorkingSetKiB, Targets.WorkingSetOverBare, Targets.WorkingSetOverRaw));

    // One tick more or less can fall into the idle span at its ends. Only
    // whole series pair up turn by turn.
    const double allowed = Targets.WakeUpsAboveBare + 1.0 / footprint.IdleSeconds;
    const auto wakeUps = &TSeries::WakeUpsPerSecond;
    // MeasureIdle adds a working set in every run but a wake-up figure only when the host answers,
    // so the working sets give the number of runs. One missing figure would shift all later ones
    // and pair different turns; then nothing is compared.
    const size_t runs = footprint.Program.WorkingSetKiB.size();
    const bool whole = (footprint.Program.*wakeUps).size() == runs && (footprint.Bare.*wakeUps).size() == runs;
    // The extra allowance shrinks with the span: 20 seconds idle add 0.05 wake-ups per second to
    // the limit, 10 seconds add 0.1.
    AddFigure(table, "wake-ups per second over " + std::to_string(footprint.IdleSeconds) + " s idle", footprint,
              wakeUps, 2,
              {{"program-bare", whole ? PairDifferences(footprint.Program.*wakeUps, footprint.Bare.*wakeUps)
                                      : std::vector<double>{},
                allowed, "<= " + Number(allowed, 2) + " (the countdown's tick)", 2}});

    AddRepaintRow(table, "label over same-text ticks", footprint.Program.LabelRepaints);
    AddRepaintRow(table, "caption over same-text ticks", footprint.Program.CaptionRepaints);
    const std::string sizeTarget = "<= " + Number(Targets.I686ExeSizeKiB, 0);
    if (footprint.I686ProgramKiB)
        table.AddJudged({"i686 exe size (KiB)", Number(*footprint.I686ProgramKiB, 1)}, sizeTarget,
                        Exactly(*footprint.I686ProgramKiB <= Targets.I686ExeSizeKiB));
    else
        table.AddUnmeasurable({"i686 exe size (KiB)", "no i686 exe given"}, sizeTarget);
    return table.Finish();
}

// Needs at least one stage, since the first and last are read without a check. Growth is the last
// stage minus the first; the stages between are shown but not judged. Counts of 40, 47 and 42 give
// a growth of 2.
TReport SoakReport(const std::vector<TSoakStage>& stages)
{
    TCells header{"figure"};
    for (const TSoakStage& stage : stages)
        header.push_back(stage.Name);
    // A row holds the figure, one cell per stage and the growth, which is two cells short of this
    // header and leaves room for target and verdict. Three stages make seven columns and rows of
    // five cells.
    header.insert(header.end(), {"growth", "allowed growth", "verdict"});
    TTable table(header);

    const auto addCount = [&](const std::string& figure, std::optional<double> TSoakCounts::*count, double allowed) {
        const std::optional<double>& first = stages.front().Counts.*count;
        const std::optional<double>& last = stages.back().Counts.*count;
        // Growth needs both ends. A count missing only at a stage in between shows as a dash, and
        // the row is still judged.
        if (!first || !last) {
            table.AddUnmeasurable({figure, "not answered by this system"}, Number(allowed, 0));
            return;
        }
        TCells row{figure};
        for (const TSoakStage& stage : stages)
            row.push_back(stage.Counts.*count ? Number(*(stage.Counts.*count), 0) : "-");
        row.push_back(Number(*last - *first, 0));
        // A count that fell gives a negative growth, which is within any allowance of zero or
        // more.
        table.AddJudged(row, Number(allowed, 0), Exactly(*last - *first <= allowed));
    };
    addCount("GDI objects (GetGuiResources)", &TSoakCounts::GdiObjects, Targets.SoakGdiObjects);
    addCount("USER objects (GetGuiResources)", &TSoakCounts::UserObjects, Targets.SoakUserObjects);
    addCount("kernel handles (own count, else the system's list)", &TSoakCounts::KernelHandles,
             Targets.SoakKernelHandles);
    addCount("windows, top-level and child", &TSoakCounts::Windows, Targets.SoakWindows);
    addCount("private bytes (KiB)", &TSoakCounts::PrivateKiB, Targets.SoakPrivateKiB);
    return table.Finish();
}
