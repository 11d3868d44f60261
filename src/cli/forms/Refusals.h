// Why an entry was refused, as vtdate's messages say it. Messages are UTF-8
// whatever the entry holds: its bytes outside printable ASCII are written
// as \xHH.
#pragma once

#include <string>
#include <string_view>

#include "cli/forms/EntryForms.h"
#include "cli/results/EntryResult.h"

// out: what the conversion wrote.
std::string RefusalMessage(std::string_view entry, const TEntryResult& result, const char* out,
                           const TEntryRules& rules);

// The same, into message: a call out of the way of the conversions that work.
[[gnu::cold]] void PutRefusalMessage(std::string& message, std::string_view entry, const TEntryResult& result,
                                     const char* out, const TEntryRules& rules);

// The message of a text too long to hold an entry; start: its first bytes,
// blanks before them left out.
std::string TooLongEntryMessage(std::string_view start, bool jde);
