// The two conversion errors of the date and number routines. Their messages
// name the whole text that was given, exactly as it was given.
#pragma once

#include <string>
#include <string_view>

// "'%s' は日付ではありません" and "'%s' は整数ではありません".
std::string NotADateMessage(std::string_view text);
std::string NotAnIntegerMessage(std::string_view text);

[[noreturn]] void ThrowNotADate(std::string_view text);
[[noreturn]] void ThrowNotAnInteger(std::string_view text);

// A clock date or a date value that no date value or day stamp can hold.
[[noreturn]] void ThrowNotConvertibleToDate();
