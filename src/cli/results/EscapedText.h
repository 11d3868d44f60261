// Text that came from outside (an argument, a line of input) as a message
// shows it: UTF-8 and free of control bytes whatever it holds.
#pragma once

#include <string>
#include <string_view>

// The bytes as they stand when they are printable ASCII, else as \xHH; the
// backslash too, so that every \x in a message is one escaped byte. Of a
// text longer than a message needs, only its first bytes, then "…".
void AppendEscaped(std::string& message, std::string_view bytes, bool cut = false);

// The same between single quotes.
std::string Quoted(std::string_view bytes, bool cut = false);
