// What the countdown label must read on a given day, worked out here
// independently of the program, so that the end-to-end tests need no fixed
// date.
#pragma once

#include <windows.h>

#include <string>

namespace vt::e2e {

// The label's text on that local date: "95 days after", "It's tomorrow", ...
std::string ExpectedCountText(int year, int month, int day);
// The same for today by this process's own clock.
std::string ExpectedCountTextToday();
SYSTEMTIME LocalToday();

}  // namespace vt::e2e
