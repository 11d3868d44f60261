// vtdate's filter on arbitrary standard input with arbitrary options. The
// first byte chooses the options and the clock, the second the size of the
// pieces the input arrives in; the rest is the input. Whatever it holds:
// one output line per input line, a message for exactly the lines whose
// output is empty, each naming its line, messages free of control bytes,
// and exit code 1 exactly when a line was refused.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "../cli/VtDateRun.h"

namespace {

std::vector<std::string> ArgumentsOf(std::uint8_t choice)
{
    std::vector<std::string> arguments;
    if (choice & 0x01) arguments.push_back("--no-y2k");
    if (choice & 0x02) arguments.push_back("--iso");
    if (choice & 0x04) arguments.push_back("--strict");
    const char* const years[] = {nullptr, "1999", "50", "2099"};
    if (const char* year = years[(choice >> 4) & 0x03]) {
        arguments.push_back("--year");
        arguments.push_back(year);
    }
    return arguments;
}

std::vector<std::string_view> LinesOf(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

void Require(bool condition)
{
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2) return 0;
    const std::uint8_t choice = data[0];
    const std::size_t piece = std::size_t{data[1]} + 1;
    const std::string input(reinterpret_cast<const char*>(data) + 2, size - 2);
    // A clock without a date, or the date of a run in 2024.
    const TLocalDate today = (choice & 0x08) ? TLocalDate{} : TLocalDate{2024, 6, 1};
    const TRunResult run = RunVtDateWith(ArgumentsOf(choice), input, today, piece);

    const std::vector<std::string_view> inputLines = LinesOf(input);
    const std::vector<std::string_view> outputLines = LinesOf(run.Output);
    Require(run.Output.empty() || run.Output.back() == '\n');
    Require(outputLines.size() == inputLines.size());

    std::vector<bool> named(outputLines.size(), false);
    std::size_t previous = 0;
    for (const std::string_view message : LinesOf(run.Errors)) {
        const std::string_view prefix = "vtdate: line ";
        Require(message.starts_with(prefix));
        const std::size_t colon = message.find(':', prefix.size());
        Require(colon != std::string_view::npos);
        const std::size_t line = std::stoul(std::string(message.substr(prefix.size(), colon - prefix.size())));
        Require(line > previous && line <= outputLines.size());
        previous = line;
        named[line - 1] = true;
        for (const char c : message) Require(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F);
    }
    for (std::size_t i = 0; i < outputLines.size(); ++i) Require(named[i] == outputLines[i].empty());
    Require(run.ExitCode == (previous > 0 ? 1 : 0));
    return 0;
}
