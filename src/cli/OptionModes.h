// Which options go with which mode of vtdate, in one table: an option that
// means nothing for the mode a command line asks for is a usage error, not
// something silently left out.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "cli/OptionSet.h"

struct TOptions;

enum class TMode {
    Entries,    // entries on the command line
    Lines,      // standard input, an entry a line
    Field,      // --field: one field of each line of standard input
    Text,       // --in-text: dates where they stand in the lines of standard input
    Countdown,  // --countdown: the count for today, nothing read
};

struct TModeRule {
    TMode Mode;
    std::string_view Name;  // as messages name the mode
    TOptionSet Takes;       // every option that means something for it
    bool TakesEntries;      // entries on the command line
};

// The table, a row a mode.
std::span<const TModeRule> ModeRules() noexcept;

// The mode that the options ask for: --countdown, then --in-text, then
// --field, then entries if there are any, else the lines of standard input.
TMode ModeOf(const TOptions& options) noexcept;

// What makes the options not go together, as a usage error's message; none
// when they do. --help and --version go with everything: they print and end.
std::optional<std::string> ConflictOf(const TOptions& options);
