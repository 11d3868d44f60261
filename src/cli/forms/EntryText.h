// One entry as it stands in an argument, a line or a field: the blanks that
// may stand around it, the most bytes it may take with them, and its
// conversion by the forms, with the message of a refusal.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "cli/forms/CountForms.h"
#include "cli/forms/EntryForms.h"
#include "cli/forms/Refusals.h"

// The most bytes an entry may take with the blanks around it, the end of its
// line not counted: the longest entry with plenty of blanks around it. Longer
// text holds no entry, and is not kept.
inline constexpr std::size_t LongestEntryText = 64;
static_assert(ResultCapacity >= LongestEntryText + 2, "a result is at most two bytes longer than its entry");

// What may stand around an entry: blanks, tabs and the CR of a CR LF.
constexpr bool IsEntryBlank(char c) noexcept
{
    return c == ' ' || c == '\t' || c == '\r';
}

// The entry without the blanks around it.
inline std::string_view TrimEntry(std::string_view text) noexcept
{
    while (!text.empty() && IsEntryBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsEntryBlank(text.back())) text.remove_suffix(1);
    return text;
}

// What became of an entry.
enum class TEntryAnswer {
    Converted,  // the result is in the room
    Kept,       // an entry of the kind that is not to be converted: it stands as it was
    Refused,    // why is in the message
};

// A trimmed entry converted into out (room for ResultCapacity bytes), with
// the result's size; or why it was refused, in message. Nothing is
// allocated for an entry that converts.
[[gnu::always_inline]] inline TEntryAnswer ConvertEntry(std::string_view entry, const TEntryRules& rules, char* out,
                                                        std::size_t& size, std::string& message)
{
    // Counts go straight to their forms: a filter of counts does nothing else.
    const TEntryResult result =
        rules.Count != nullptr ? ConvertCountForms(entry, rules, out) : ConvertEntryForm(entry, rules, out);
    if (result.Outcome == TEntryOutcome::Converted) {
        size = result.Size;
        return TEntryAnswer::Converted;
    }
    if (result.Outcome == TEntryOutcome::Kept) return TEntryAnswer::Kept;
    PutRefusalMessage(message, entry, result, out, rules);
    return TEntryAnswer::Refused;
}
