// What converting one entry gives: the result's text, written straight into
// the caller's room, or why the entry was refused and the text that the
// refusal names.
#pragma once

#include <cstddef>

enum class TEntryOutcome {
    NotAnEntry,        // none of the forms: the window lets no such entry in
    Converted,         // the result is in the room (JD Edwards' blank date 0: an empty one)
    Kept,              // of the kind that is not to be converted: written as it was
    NotADate,          // the text that the window's message names is in the room
    NeedsCurrentYear,  // a year of the current century, with no current year
    OutsideJdeYears,   // --jde: a calendar date, in the room, outside 1900..2899
    PastIsoYears,      // --iso: a day after 9999-12-31, which ISO 8601 writes only with a sign
    NotACount,         // --count: neither a count nor a date with a four-digit year
    FractionOfADay,    // --count: a count with a time of day
    PhantomDay,        // --count excel: 60, the 1900-02-29 that never was
    BeforeFirstCount,  // --count: a count before its kind's first day
    OutsideCalendar,   // --count: a count of a day outside 0001-01-01..9999-12-31
    NoCountOfDay,      // --count: a date, in the room, before its kind's first day
};

struct TEntryResult {
    TEntryOutcome Outcome = TEntryOutcome::Converted;
    std::size_t Size = 0;  // of the text written
};

// Room that a conversion may write into: a date and the time of day that
// came with it, or the entry that a message names, and its blanks.
inline constexpr std::size_t ResultCapacity = 80;

// The outcome with the text written from begin to end.
inline TEntryResult Written(TEntryOutcome outcome, const char* begin, const char* end) noexcept
{
    return {outcome, static_cast<std::size_t>(end - begin)};
}
