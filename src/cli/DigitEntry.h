// Entries of ASCII digits, the only ones vtdate converts, converted by
// arithmetic on the digits: the window's rules (date/OrdinalConversion.cpp)
// without its date texts and general readers, the result written straight
// into the caller's buffer. A test holds the two paths equal over every
// entry the window takes.
//
// Besides the window's bare digits, vtdate reads the forms it writes itself
// and that logs and reports hold: the same digits with '/' or '-' between
// the fields (YYYY-DDD, YYYY-MM-DD, YY/DDD, YY/MM/DD), and with --jde the
// JD Edwards date CYYDDD.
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
    // Entries are JD Edwards dates: CYYDDD to the calendar date, and a
    // calendar date to its CYYDDD.
    bool Jde = false;
    // The hundreds of the current year (1900 for 1999), which one- and
    // two-digit years take; none when today's date could not be read.
    std::optional<std::int32_t> Century;
};

// The rules of a conversion options' set; CurrentYear: 1..9999.
TDigitRules DigitRulesOf(const TConversionOptions& options) noexcept;

enum class TDigitOutcome {
    NotAnEntry,        // none of the forms: the window lets no such entry in
    Converted,         // the result is in the buffer (JD Edwards' blank date 0: an empty one)
    NotADate,          // the text that the window's message names is in the buffer
    NeedsCurrentYear,  // a year of the current century, with no current year
    OutsideJdeYears,   // --jde: a calendar date, in the buffer, outside 1900..2899
};

struct TDigitResult {
    TDigitOutcome Outcome = TDigitOutcome::Converted;
    std::size_t Size = 0;  // of the text written
};

// Room that a conversion may write into: "10001/09/25", "9999/12/31", or an
// entry of up to ten bytes that a message names.
inline constexpr std::size_t DigitResultCapacity = 16;

// entry: any bytes. out: room for DigitResultCapacity bytes.
TDigitResult ConvertDigitEntry(std::string_view entry, const TDigitRules& rules, char* out) noexcept;
