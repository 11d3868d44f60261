// JD Edwards Julian dates, CYYDDD: C counts the centuries after 1900, YY
// the year in it and DDD the day of the year, stored as a number, so that
// leading zeros are left out (99365 is 1999/12/31, 126351 is 2026/12/17)
// and 0 is the blank date.
#pragma once

#include <string_view>

#include "cli/forms/EntryForms.h"

// An entry of 1 to 6 digits, CYYDDD, to its calendar date; a calendar date
// (YYYYMMDD, YYYY-MM-DD, YYYY/MM/DD) to its CYYDDD. JD Edwards has no
// roll-over: a day must lie within its year. 0 gives an empty result.
TEntryResult ConvertJdeForms(std::string_view entry, const TEntryRules& rules, char* out) noexcept;
