// vtdate --count KIND: an entry of digits, with an optional leading '-', is
// a count of days of that kind (date/DayCounts.h) and gives its calendar
// date, or with --to ordinal its ordinal date with the year; a date written
// with its separators and a four-digit year gives its count.
#pragma once

#include <string_view>

#include "cli/forms/EntryForms.h"

// rules.Count: the kind. out: room for ResultCapacity bytes.
TEntryResult ConvertCountForms(std::string_view entry, const TEntryRules& rules, char* out) noexcept;
