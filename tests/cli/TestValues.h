// Values that vtdate's tests share: the days their clock reads and the
// zero-padded numbers their expected texts are written with. No test
// framework in here: the fuzz target builds its expectations from it too.
#pragma once

#include <cstddef>
#include <string>

#include "date/Clock.h"

// The day of the window's worked examples, and of every run that names no
// other: two-digit years 00-50 fall in 2000-2050, the rest in the 1900s.
inline constexpr TLocalDate In1999{1999, 9, 28};
// A day of this century: without --year a two-digit year takes the clock's
// century, so 99001 is 2099/01/01.
inline constexpr TLocalDate In2024{2024, 6, 1};

// value in at least width digits, zeros in front; a wider value keeps every
// digit, as a year past 9999 does.
inline std::string Digits(int value, int width)
{
    std::string text = std::to_string(value);
    const auto wanted = static_cast<std::size_t>(width);
    if (text.size() < wanted) text.insert(0, wanted - text.size(), '0');
    return text;
}

// A calendar date as YYYY, MM and DD with separator between them.
inline std::string CalendarText(int year, int month, int day, char separator)
{
    return Digits(year, 4) + separator + Digits(month, 2) + separator + Digits(day, 2);
}
