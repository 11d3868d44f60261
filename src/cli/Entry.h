// One entry, from the command line, a line of input or a field of one,
// converted by the window's rules. An entry of none of the forms is refused
// with a message naming it. Messages are UTF-8 whatever the entry holds: its bytes
// outside printable ASCII are written as \xHH.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "DigitEntry.h"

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

// Why an entry was refused; out: what the conversion wrote.
std::string RefusalMessage(std::string_view entry, const TDigitResult& result, const char* out, bool jde);

// A trimmed entry converted into out (room for DigitResultCapacity bytes):
// true with the result's size; false with why it was refused in message.
// Nothing is allocated for an entry that converts.
inline bool ConvertEntry(std::string_view entry, const TDigitRules& rules, char* out, std::size_t& size,
                         std::string& message)
{
    const TDigitResult result = ConvertDigitEntry(entry, rules, out);
    if (result.Outcome == TDigitOutcome::Converted) {
        size = result.Size;
        return true;
    }
    message = RefusalMessage(entry, result, out, rules.Jde);
    return false;
}

// The message of a text too long to hold an entry; start: its first bytes.
std::string TooLongLineMessage(std::string_view start, bool jde);
