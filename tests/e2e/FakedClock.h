// The faked clock that ctest runs a driver under (faked-clock.sh): the same
// for the driver and for the program that it starts, so the driver's own
// clock tells where the program's stands.
#pragma once

#include <windows.h>

#include <chrono>
#include <cstdint>
#include <string>

namespace vt::e2e {

// A moment as 100 ns units since 1601, comparable and subtractable.
std::int64_t Moment(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
// The clock as local time, and as universal time: GetSystemTimeAsFileTime
// still answers where the local time no longer can (past 9999).
std::int64_t LocalNow();
std::int64_t UniversalNow();
// "1999-12-31 23:59:58", for messages.
std::string MomentText(std::int64_t moment);

// How long the local clock takes to reach the moment; zero once it has.
std::chrono::milliseconds Until(std::int64_t moment);

}  // namespace vt::e2e
