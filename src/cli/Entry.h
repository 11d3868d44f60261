// One entry, from the command line or from a line of input, converted by the
// window's rules. The window's field takes only digits; here an entry of any
// other character, or of a length the window would beep at, is refused with
// a message naming it.
#pragma once

#include <string>
#include <string_view>

#include "date/OrdinalConversion.h"

// The entry without the blanks, tabs and CRs around it.
std::string_view TrimEntry(std::string_view text) noexcept;

class TEntryOutcome {
public:
    TEntryOutcome(std::string_view entry, const TConversionOptions& options) noexcept;

    bool Succeeded() const noexcept { return FDigitsOnly && FConversion.Succeeded(); }
    // The result as the chosen style writes it; empty after a refusal.
    std::string_view Text() const noexcept { return Succeeded() ? FConversion.Text() : std::string_view(); }
    // Why the entry was refused; built only when asked for.
    std::string Message() const;

private:
    std::string_view FEntry;  // borrowed: the caller's text outlives the outcome
    bool FDigitsOnly;
    TConversion FConversion;
};
