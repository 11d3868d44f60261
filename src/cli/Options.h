// vtdate's command line: options and entries.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/forms/EntryForms.h"
#include "cli/OptionSet.h"

struct TOptions {
    // --year; without it, the year of today's local date.
    std::optional<int> Year;
    // The conversions' rules as the options set them: --no-y2k, --strict,
    // --iso, --jde, --to and --count. Only the century waits for the run.
    TEntryRules Rules;
    // --field N: convert field N (from 1) of each input line, the rest of the
    // line as it was; 0 for whole lines.
    std::uint32_t Field = 0;
    char Delimiter = '\t';  // --delimiter C
    bool Header = false;     // --header: the first line passes through
    bool Countdown = false;  // --countdown
    bool Help = false;       // --help
    bool Version = false;    // --version
    std::vector<std::string_view> Entries;  // views into the arguments
    TOptionSet Given;  // every option named on the command line
};

// The arguments after the program name. False with the message of a usage
// error: an unknown option, a missing or bad value, or options that do not
// go together.
bool ParseOptions(std::span<const std::string_view> arguments, TOptions& options, std::string& error);

// The conversion rules of a run: the options' rules with the century of
// --year, else of today's date; without either, two-digit years have none.
TEntryRules RulesOfRun(const TOptions& options, std::optional<int> yearOfToday) noexcept;

// The text of --help.
std::string_view HelpText() noexcept;
