// Why an entry was refused, as vtdate's messages say it. Messages are UTF-8
// whatever the entry holds: its bytes outside printable ASCII are written
// as \xHH.
#pragma once

#include <string>
#include <string_view>

#include "cli/forms/EntryForms.h"
#include "cli/results/EntryResult.h"

// Every refusal quotes the entry as it was given.
std::string RefusalMessage(std::string_view entry, const TEntryResult& result, const TEntryRules& rules);

// The same, into message: a call out of the way of the conversions that work.
[[gnu::cold]] void PutRefusalMessage(std::string& message, std::string_view entry, const TEntryResult& result,
                                     const TEntryRules& rules);

class TLongText;

// The message of a text too long to hold an entry: what stands between its
// blanks is longer than an entry, or the whole with its blanks is longer
// than is read around one.
std::string TooLongEntryMessage(const TLongText& text, const TEntryRules& rules);
