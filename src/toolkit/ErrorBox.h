// The error box: the message of an error that left an event handler, shown
// modally over the program with the stop icon.
#pragma once

#include <windows.h>

#include <string>

// The text as shown: "." is appended when the last character (all its bytes)
// sorts after "." as a byte string, so letters, digits, "/", ":" and every
// multi-byte character get one, while ".", "!", ")", blanks and the empty
// text are left as they are.
std::string ErrorBoxText(std::string message);

// Shows the box owned by `owner`, captioned `caption`, with every other
// visible top-level window of the thread disabled while it is open. False
// when the system could not show it (MessageBoxW returned 0): the user saw
// nothing.
bool ShowErrorBox(HWND owner, const std::string& text, const std::string& caption);
