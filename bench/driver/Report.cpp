#include "Report.h"

#include <algorithm>
#include <array>

namespace {

constexpr size_t ColumnCount = 6;
using TCells = std::array<std::string, ColumnCount>;

TCells CellsOf(const TReportRow& row)
{
    return {row.Figure, row.Program, row.Baseline, row.Ratio, row.Target, row.Verdict};
}

std::string Line(const TCells& cells, const std::array<size_t, ColumnCount>& widths)
{
    std::string line = "|";
    for (size_t i = 0; i < ColumnCount; ++i)
        line += " " + cells[i] + std::string(widths[i] - cells[i].size(), ' ') + " |";
    return line + "\n";
}

} // namespace

std::string FormatTable(const std::vector<TReportRow>& rows)
{
    const TCells header{"figure", "program", "baseline", "ratio", "target", "verdict"};
    std::array<size_t, ColumnCount> widths{};
    for (size_t i = 0; i < ColumnCount; ++i)
        widths[i] = std::max<size_t>(3, header[i].size());
    for (const TReportRow& row : rows) {
        const TCells cells = CellsOf(row);
        for (size_t i = 0; i < ColumnCount; ++i)
            widths[i] = std::max(widths[i], cells[i].size());
    }
    TCells rule;
    for (size_t i = 0; i < ColumnCount; ++i)
        rule[i] = std::string(widths[i], '-');

    std::string table = Line(header, widths) + Line(rule, widths);
    for (const TReportRow& row : rows)
        table += Line(CellsOf(row), widths);
    return table;
}
