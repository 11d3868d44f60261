/*
 * Puts calendar fields and clock readings on one scale of 100 ns units, and turns them back into
 * text or a waiting time. Moment and LocalNow both go through MomentOf, while UniversalNow reads
 * UTC and so differs from LocalNow by the zone's offset.
 */
#include "FakedClock.h"

#include <cstdio>
#include <stdexcept>

namespace vt::e2e {

namespace {

constexpr std::int64_t UnitsPerMillisecond = 10000;

std::int64_t MomentOf(const SYSTEMTIME& time)
{
    FILETIME file{};
    // Fields that form no date, such as month 13, fail here.
    if (!SystemTimeToFileTime(&time, &file))
        throw std::invalid_argument("not a moment the system can hold");
    // The high half is widened first, because shifting a 32-bit value by 32 is undefined.
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(file.dwHighDateTime) << 32) | file.dwLowDateTime);
}

}  // namespace

std::int64_t Moment(int year, int month, int day, int hour, int minute, int second)
{
    SYSTEMTIME time{};
    time.wYear = static_cast<WORD>(year);
    time.wMonth = static_cast<WORD>(month);
    time.wDay = static_cast<WORD>(day);
    time.wHour = static_cast<WORD>(hour);
    time.wMinute = static_cast<WORD>(minute);
    time.wSecond = static_cast<WORD>(second);
    return MomentOf(time);
}

std::int64_t LocalNow()
{
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return MomentOf(now);
}

std::int64_t UniversalNow()
{
    FILETIME file{};
    GetSystemTimeAsFileTime(&file);
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(file.dwHighDateTime) << 32) | file.dwLowDateTime);
}

std::string MomentText(std::int64_t moment)
{
    const auto units = static_cast<std::uint64_t>(moment);
    const FILETIME file{static_cast<DWORD>(units), static_cast<DWORD>(units >> 32)};
    SYSTEMTIME time{};
    if (!FileTimeToSystemTime(&file, &time))
        return "(no moment)";
    char text[32];
    std::snprintf(text, sizeof text, "%04u-%02u-%02u %02u:%02u:%02u.%03u", time.wYear, time.wMonth, time.wDay,
                  time.wHour, time.wMinute, time.wSecond, time.wMilliseconds);
    return text;
}

// The moment has to be in local time. Division drops the rest: 25000 units left give 2 ms.
std::chrono::milliseconds Until(std::int64_t moment)
{
    const std::int64_t left = moment - LocalNow();
    return std::chrono::milliseconds(left > 0 ? left / UnitsPerMillisecond : 0);
}

}  // namespace vt::e2e
