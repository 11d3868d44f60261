// Entries of five to eight ASCII digits, the only ones vtdate converts,
// converted by arithmetic on the digits: the window's rules
// (date/OrdinalConversion.cpp) without its date texts and general readers,
// the result written straight into the caller's buffer. A test holds the two
// paths equal over every entry.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "date/OrdinalConversion.h"

struct TDigitRules {
    bool TwoDigitYearIsY2K = true;
    bool Strict = false;
    bool Iso = false;
    // The hundreds of the current year (1900 for 1999), which one- and
    // two-digit years take; none when today's date could not be read.
    std::optional<std::int32_t> Century;
};

// The rules of a conversion options' set; CurrentYear: 1..9999.
TDigitRules DigitRulesOf(const TConversionOptions& options) noexcept;

enum class TDigitOutcome {
    NotAnEntry,        // not five to eight ASCII digits: the window lets no such entry in
    Converted,         // the result is in the buffer
    NotADate,          // the text that the window's message names is in the buffer
    NeedsCurrentYear,  // a year of the current century, with no current year
};

struct TDigitResult {
    TDigitOutcome Outcome = TDigitOutcome::Converted;
    std::size_t Size = 0;  // of the text written
};

// Room that a conversion may write into: "10001/09/25" or "9999/12/31".
inline constexpr std::size_t DigitResultCapacity = 16;

// entry: any bytes. out: room for DigitResultCapacity bytes.
TDigitResult ConvertDigitEntry(std::string_view entry, const TDigitRules& rules, char* out) noexcept;
