// One entry, from the command line or from a line of input, converted by the
// window's rules. The window's field takes only digits; here an entry of any
// other character, or of a length the window would beep at, is refused with
// a message naming it. Messages are UTF-8 whatever the entry holds: its bytes
// outside printable ASCII are written as \xHH.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "DigitEntry.h"

// The entry without the blanks, tabs and CRs around it.
std::string_view TrimEntry(std::string_view text) noexcept;

// A trimmed entry converted into out (room for DigitResultCapacity bytes):
// true with the result's size; false with why it was refused in message.
// Nothing is allocated for an entry that converts.
bool ConvertEntry(std::string_view entry, const TDigitRules& rules, char* out, std::size_t& size,
                  std::string& message);

// The message of a line too long to hold an entry; start: its first bytes.
std::string TooLongLineMessage(std::string_view start);
