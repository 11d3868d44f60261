// ISO 8601's time of day in its extended form, as it follows the 'T' of a
// date-time: hh:mm, hh:mm:ss or hh:mm:ss with a fraction of 1 to 9 digits
// after '.' or ',', then Z, +hh:mm, -hh:mm or nothing. vtdate converts the
// date before it and writes the time as it came; it only has to know where
// a time ends, and that it is one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "cli/forms/FixedDigits.h"

namespace timeofday {

inline constexpr int LastHour = 23;
inline constexpr int LastMinute = 59;
inline constexpr int LastSecond = 60;  // a leap second
inline constexpr std::size_t LongestFraction = 9;
// hh:mm:ss, a fraction of nine digits after its mark, and +hh:mm.
inline constexpr std::size_t LongestTime = 8 + 1 + LongestFraction + 6;

using fixeddigits::IsDigit;

// Two digits at p, of a value from 0 to last; the caller has seen that
// both bytes are there. No branch: times are read by the million.
constexpr bool IsTwoDigitsUpTo(const char* p, int last) noexcept
{
    const unsigned tens = static_cast<unsigned char>(p[0]) - unsigned{'0'};
    const unsigned ones = static_cast<unsigned char>(p[1]) - unsigned{'0'};
    return (tens <= 9) & (ones <= 9) & (tens * 10 + ones <= static_cast<unsigned>(last));
}

// hh:mm at p, before end: hours or an offset's hours, then minutes.
constexpr bool IsHoursAndMinutes(const char* p, const char* end) noexcept
{
    return end - p >= 5 && p[2] == ':' && IsTwoDigitsUpTo(p, LastHour) & IsTwoDigitsUpTo(p + 3, LastMinute);
}

// hh:mm:ss at p, before end, its eight bytes read at once: the time that
// most date-times hold.
constexpr bool IsWholeSeconds(const char* p, const char* end) noexcept
{
    using namespace fixeddigits;
    constexpr int firstColon = 2;
    constexpr int secondColon = 5;
    if (end - p < 8 || p[firstColon] != ':' || p[secondColon] != ':') return false;
    const TEightDigits digits = ReadEightDigits(p, ByteMask(firstColon) | ByteMask(secondColon));
    const std::uint64_t pairs = DigitPairs(digits.Values);
    return digits.AllDigits & (ByteOf(pairs, 0) <= LastHour) & (ByteOf(pairs, 3) <= LastMinute) &
           (ByteOf(pairs, 6) <= LastSecond);
}

// Where the time of day that starts at p (just after the 'T') ends: the
// longest time that stands there whole, each optional part taken only when
// it is complete. p itself when no time stands there.
constexpr const char* EndOfTime(const char* const p, const char* const end) noexcept
{
    const char* q = p + 5;  // after hh:mm
    if (IsWholeSeconds(p, end)) {
        q = p + 8;
        if (end - q >= 2 && (q[0] == '.' || q[0] == ',') && IsDigit(q[1])) {
            const char* digits = q + 1;
            const char* digitsEnd = digits;
            while (digitsEnd < end && IsDigit(*digitsEnd)) ++digitsEnd;
            if (static_cast<std::size_t>(digitsEnd - digits) <= LongestFraction) q = digitsEnd;
            else return p;  // more digits than a fraction holds: no time at all
        }
    } else if (!IsHoursAndMinutes(p, end)) {
        return p;
    }
    if (q < end && q[0] == 'Z') return q + 1;
    if (end - q >= 6 && (q[0] == '+' || q[0] == '-') && IsHoursAndMinutes(q + 1, end)) return q + 6;
    return q;
}

// The whole of [p, end) is a time of day.
constexpr bool IsTimeOfDay(const char* p, const char* end) noexcept
{
    return p != end && EndOfTime(p, end) == end;
}

constexpr bool IsTimeOfDay(std::string_view time) noexcept
{
    return IsTimeOfDay(time.data(), time.data() + time.size());
}

static_assert(IsTimeOfDay("14:03"));
static_assert(IsTimeOfDay("23:59:60.123456789+14:00"));
static_assert(!IsTimeOfDay("24:00"));
static_assert(!IsTimeOfDay("14:60"));
static_assert(!IsTimeOfDay("14:03:07.1234567890Z"));
static_assert(IsTimeOfDay("00:00:00") && IsTimeOfDay("23:59:60Z") && IsTimeOfDay("14:03:07-03:30"));
static_assert(!IsTimeOfDay("24:00:00") && !IsTimeOfDay("23:60:00") && !IsTimeOfDay("23:59:61"));
static_assert(!IsTimeOfDay("2a:00:00") && !IsTimeOfDay("14:03:0"));

}  // namespace timeofday
