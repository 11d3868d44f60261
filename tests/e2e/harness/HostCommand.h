// Linux programs started from the Windows side: Wine runs an ELF file named
// in CreateProcessW as a Unix process on the same display.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

namespace vt::e2e {

// Runs the program with the arguments and waits for it; its exit code, or
// -1 if it could not start or did not end in time.
int RunHostProgram(std::string_view program, const std::vector<std::string>& arguments);

// Saves a picture of the whole screen as build/.../artifacts/e2e/NAME.png.
// A missing picture fails no test: it is a record, not a check.
void Screenshot(std::string_view name);

// What a person reads in a rectangle of the screen (screen pixels): the
// rectangle enlarged and read back by OCR, one line, blanks at the ends
// trimmed. The enlarged picture is kept as build/.../artifacts/e2e/NAME.png.
// Empty when the text could not be read.
std::string ReadScreenText(const RECT& area, std::string_view name);

// Runs xdotool with the arguments (for the mouse drags that SendInput cannot
// finish under Wine); true if it succeeded.
bool Xdotool(const std::vector<std::string>& arguments);

}  // namespace vt::e2e
