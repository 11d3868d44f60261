// ISO 8601's time of day in its extended form, as it follows the 'T' of a
// date-time: hh:mm, hh:mm:ss or hh:mm:ss with a fraction of 1 to 9 digits
// after '.' or ',', then Z, +hh:mm, -hh:mm or nothing. vtdate converts the
// date before it and writes the time as it came; it only has to know where
// a time ends, and that it is one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "cli/FastPaths.h"
#include "cli/forms/FixedDigits.h"

namespace timeofday {

inline constexpr int LastHour = 23;
inline constexpr int LastMinute = 59;
inline constexpr int LastSecond = 60;  // a leap second
inline constexpr std::size_t LongestFraction = 9;
inline constexpr std::ptrdiff_t HoursAndMinutesLength = 5;  // hh:mm
inline constexpr std::ptrdiff_t WholeSecondsLength = 8;     // hh:mm:ss
inline constexpr std::ptrdiff_t OffsetLength = 6;           // +hh:mm
// hh:mm:ss, a fraction of nine digits after its mark, and +hh:mm.
inline constexpr std::size_t LongestTime = WholeSecondsLength + 1 + LongestFraction + OffsetLength;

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
    return end - p >= HoursAndMinutesLength && p[2] == ':' && IsTwoDigitsUpTo(p, LastHour) && IsTwoDigitsUpTo(p + 3, LastMinute);
}

// What may stand before a fraction: ISO 8601's comma or a full stop.
constexpr bool IsFractionMark(char c) noexcept
{
    return c == '.' || c == ',';
}

constexpr bool IsOffsetSign(char c) noexcept
{
    return c == '+' || c == '-';
}

// The top bit of each byte of the eight at p that does not hold its part
// of hh:mm:ss, or a value past its last: 0 for the time that most
// date-times hold. SWAR: all eight bytes in one word, each against its
// limit by has more than (Bit Twiddling Hacks).
constexpr std::uint64_t WholeSecondsFaults(const char* p) noexcept
{
    using namespace fixeddigits;
    // Against "00:00:00", each digit becomes its value and each colon 0:
    // the bytes are up to "99:99:99" against it exactly when they are
    // digits and colons in their places.
    constexpr std::uint64_t zeros = EightBytesAt("00:00:00");
    constexpr std::uint64_t digitLimits = EightBytesAt("99:99:99") ^ zeros;
    const std::uint64_t values = EightBytesAt(p) ^ zeros;
    // Of the pairs, bytes 0, 3 and 6 hold the hours, minutes and seconds.
    constexpr std::uint64_t timeBytes = ByteMask(0) | ByteMask(3) | ByteMask(6);
    constexpr std::uint64_t timeLimits = std::uint64_t{LastHour} | std::uint64_t{LastMinute} << (8 * 3) |
                                         std::uint64_t{LastSecond} << (8 * 6);
    return HasMoreThan(values, digitLimits) | HasMoreThan(DigitPairsSwar(values) & timeBytes, timeLimits);
}

// hh:mm:ss at p, its eight bytes readable: the plain twin of
// WholeSecondsFaults(p) == 0, a part at a time.
constexpr bool IsWholeSecondsPlain(const char* p) noexcept
{
    return IsTwoDigitsUpTo(p, LastHour) && p[2] == ':' && IsTwoDigitsUpTo(p + 3, LastMinute) && p[5] == ':' &&
           IsTwoDigitsUpTo(p + 6, LastSecond);
}

// hh:mm:ss at p, before end, its eight bytes read and checked at once.
constexpr bool IsWholeSeconds(const char* p, const char* end) noexcept
{
    if constexpr (fastpaths::SwarPaths) return end - p >= WholeSecondsLength && WholeSecondsFaults(p) == 0;
    else return end - p >= WholeSecondsLength && IsWholeSecondsPlain(p);
}

// Where the time of day that starts at p (just after the 'T') ends: the
// longest time that stands there whole, each optional part taken only when
// it is complete. p itself when no time stands there.
constexpr const char* EndOfTime(const char* const p, const char* const end) noexcept
{
    const char* q = p + HoursAndMinutesLength;
    if (IsWholeSeconds(p, end)) {
        q = p + WholeSecondsLength;
        if (end - q >= 2 && IsFractionMark(q[0]) && IsDigit(q[1])) {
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
    if (end - q >= OffsetLength && IsOffsetSign(q[0]) && IsHoursAndMinutes(q + 1, end)) return q + OffsetLength;
    return q;
}

// The whole of [p, end) is a time of day. The commonest date-times take
// IsZonedTimeAtOnce first; this reads every other shape.
constexpr bool IsTimeOfDay(const char* p, const char* end) noexcept
{
    return p != end && EndOfTime(p, end) == end;
}

constexpr bool IsTimeOfDay(std::string_view time) noexcept
{
    return IsTimeOfDay(time.data(), time.data() + time.size());
}

// The eight bytes that end a time of hh:mm:ss, up to six digits of fraction
// and 'Z', of a given size: its zone, mark and digits each against what it
// must be, in one word (SWAR, has more than). A zone or a mark must equal
// its byte: against it, it becomes 0, and with a limit of 0 the test is
// "has zero byte" (Bit Twiddling Hacks) asked the other way round. Bytes
// that are not checked become 0 (Marks and Expected both set there), so
// that no mask of them is needed.
struct TZonedTimeShape {
    std::uint64_t Marks = 0;     // set before the compare: ',' becomes '.'
    std::uint64_t Expected = 0;  // 'Z', '.' and '0' where they stand
    std::uint64_t Addends = 0;   // fixeddigits::HasMoreThanAddends of each byte's limit
    std::uint64_t Unused = 0;    // a power of two in size: a shift finds a shape

    constexpr std::uint64_t Faults(const char* end) const noexcept
    {
        return fixeddigits::HasMoreThanWithAddends((fixeddigits::EightBytesAt(end - 8) | Marks) ^ Expected, Addends);
    }
};

// hh:mm:ssZ up to hh:mm:ss.ffffffZ: the eight bytes before the end hold
// the zone, the mark and the digits, or none of the seconds' own.
inline constexpr std::ptrdiff_t ShortestZonedAtOnce = WholeSecondsLength + 1;
inline constexpr std::ptrdiff_t LongestZonedAtOnce = WholeSecondsLength + 8;

struct TZonedTimeShapes {
    TZonedTimeShape Shapes[LongestZonedAtOnce + 1]{};

    constexpr TZonedTimeShapes()
    {
        constexpr std::uint64_t unchecked = 0xFF;
        constexpr std::uint64_t markBit = '.' ^ ',';
        constexpr std::uint64_t lastDigit = 9;
        for (std::ptrdiff_t size = ShortestZonedAtOnce; size <= LongestZonedAtOnce; ++size) {
            TZonedTimeShape& shape = Shapes[size];
            std::uint64_t limits = 0;
            for (int i = 0; i < 8; ++i) {
                // Byte i of the eight stands at size - 8 + i of the time.
                const std::ptrdiff_t place = size - 8 + i;
                const int shift = 8 * i;
                if (place == size - 1) {
                    shape.Expected |= std::uint64_t{'Z'} << shift;
                } else if (place == WholeSecondsLength) {
                    shape.Marks |= markBit << shift;
                    shape.Expected |= std::uint64_t{'.'} << shift;
                } else if (place > WholeSecondsLength) {
                    shape.Expected |= std::uint64_t{'0'} << shift;
                    limits |= lastDigit << shift;
                } else {
                    shape.Marks |= unchecked << shift;
                    shape.Expected |= unchecked << shift;
                }
            }
            shape.Addends = fixeddigits::HasMoreThanAddends(limits);
            if (size == WholeSecondsLength + 2) {
                // A mark with no digits: the zone's byte, whatever it holds,
                // becomes 0x80, more than any limit.
                constexpr int zoneShift = 8 * 7;
                shape.Marks |= unchecked << zoneShift;
                shape.Expected = (shape.Expected & ~(unchecked << zoneShift)) | (std::uint64_t{0x7F} << zoneShift);
            }
        }
    }
};

inline constexpr TZonedTimeShapes ZonedTimesChecked;

// Whether [p, end) is one of the times that most date-times hold, hh:mm:ss
// with up to six digits of fraction and 'Z', checked in two loads and no
// branch on its shape. false for every other time, which IsTimeOfDay
// answers; never true for what is not a time.
constexpr bool IsZonedTimeAtOnceSwar(const char* p, const char* end) noexcept
{
    const std::ptrdiff_t size = end - p;
    // Unsigned: the shorter sizes wrap.
    constexpr auto sizesAtOnce = static_cast<std::size_t>(LongestZonedAtOnce - ShortestZonedAtOnce);
    if (static_cast<std::size_t>(size - ShortestZonedAtOnce) > sizesAtOnce) return false;
    return (WholeSecondsFaults(p) | ZonedTimesChecked.Shapes[size].Faults(end)) == 0;
}

// Its plain twin, a part at a time: hh:mm:ss, then a mark and one to six
// digits or nothing, then 'Z' as the last byte.
constexpr bool IsZonedTimeAtOncePlain(const char* p, const char* end) noexcept
{
    const std::ptrdiff_t size = end - p;
    if (size < ShortestZonedAtOnce || size > LongestZonedAtOnce) return false;
    if (!IsWholeSecondsPlain(p) || end[-1] != 'Z') return false;
    const char* const fraction = p + WholeSecondsLength;
    if (fraction == end - 1) return true;
    if (!IsFractionMark(fraction[0]) || fraction + 1 == end - 1) return false;
    for (const char* digit = fraction + 1; digit < end - 1; ++digit) {
        if (!IsDigit(*digit)) return false;
    }
    return true;
}

constexpr bool IsZonedTimeAtOnce(const char* p, const char* end) noexcept
{
    if constexpr (fastpaths::SwarPaths) return IsZonedTimeAtOnceSwar(p, end);
    else return IsZonedTimeAtOncePlain(p, end);
}

constexpr bool IsZonedTimeAtOnce(std::string_view time) noexcept
{
    return IsZonedTimeAtOnce(time.data(), time.data() + time.size());
}

static_assert(IsTimeOfDay("14:03"));
static_assert(IsTimeOfDay("23:59:60.123456789+14:00"));
static_assert(!IsTimeOfDay("24:00"));
static_assert(!IsTimeOfDay("14:60"));
static_assert(!IsTimeOfDay("14:03:07.1234567890Z"));
static_assert(IsTimeOfDay("00:00:00") && IsTimeOfDay("23:59:60Z") && IsTimeOfDay("14:03:07-03:30"));
static_assert(!IsTimeOfDay("24:00:00") && !IsTimeOfDay("23:60:00") && !IsTimeOfDay("23:59:61"));
static_assert(!IsTimeOfDay("2a:00:00") && !IsTimeOfDay("14:03:0"));
static_assert(IsTimeOfDay("14:03:07,1") && IsTimeOfDay("14:03:07.123Z") && IsTimeOfDay("14:03Z"));
static_assert(!IsTimeOfDay("14:03:07.") && !IsTimeOfDay("14:03:07.123+01:0") && !IsTimeOfDay("14:03:07Y"));
static_assert(IsTimeOfDay("14:03:07.12345678") && IsTimeOfDay("14:03:07,123456789Z"));
static_assert(IsZonedTimeAtOnce("14:03:07Z") && IsZonedTimeAtOnce("14:03:07.123Z") && IsZonedTimeAtOnce("23:59:60,123456Z"));
static_assert(!IsZonedTimeAtOnce("14:03:07.Z") && !IsZonedTimeAtOnce("14:03:07.1234567Z") && !IsZonedTimeAtOnce("14:03:07.123"));
static_assert(!IsZonedTimeAtOnce("24:03:07.123Z") && !IsZonedTimeAtOnce("14:03:07-123Z") && !IsZonedTimeAtOnce("14:03Z"));
static_assert(!IsTimeOfDay("14:03:07.1234567x") && !IsTimeOfDay("14:03:07;123456789") && !IsTimeOfDay("14:03:07.x23456789"));

}  // namespace timeofday
