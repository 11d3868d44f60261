// The digits of an entry read from fixed places, the separators between its
// fields checked on the way: every form has its digits where its length and
// separators put them, so no form is parsed.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "cli/FastPaths.h"

namespace fixeddigits {

// The digits of an entry as numbers, separators left out, read once.
struct TDigits {
    std::int32_t Values[8];

    template <std::size_t First, std::size_t Count>
    constexpr std::int32_t ValueOf() const noexcept
    {
        std::int32_t value = 0;
        for (std::size_t i = First; i < First + Count; ++i) value = value * 10 + Values[i];
        return value;
    }
};

constexpr bool IsDigit(char c) noexcept
{
    return c >= '0' && c <= '9';
}

// The value of the digits of text (at most nine), or -1 where a byte is not
// a digit: the one loop over digits that stand in no fixed place.
constexpr std::int32_t ValueOfDigits(std::string_view text) noexcept
{
    std::int32_t value = 0;
    for (const char c : text) {
        const unsigned digit = static_cast<unsigned char>(c) - unsigned{'0'};
        if (digit > 9) return -1;
        value = value * 10 + static_cast<std::int32_t>(digit);
    }
    return value;
}

static_assert(ValueOfDigits("0099") == 99 && ValueOfDigits("") == 0 && ValueOfDigits("9a") == -1 &&
              ValueOfDigits("999999999") == 999999999);

// What may stand between the fields of a date: what vtdate itself writes.
constexpr bool IsDateSeparator(char c) noexcept
{
    return c == '/' || c == '-';
}

inline constexpr std::size_t NoSeparator = 0;

// An entry of Length bytes whose bytes at FirstSeparator and SecondSeparator
// are one and the same separator and all others digits; the digits go to
// digits in their order. Every place is known at compile time.
template <std::size_t Length, std::size_t FirstSeparator = NoSeparator, std::size_t SecondSeparator = NoSeparator>
[[gnu::always_inline]] inline bool ReadDigits(const char* entry, TDigits& digits) noexcept
{
    bool read = true;
    std::size_t next = 0;
    for (std::size_t i = 0; i < Length; ++i) {
        if ((FirstSeparator != NoSeparator && i == FirstSeparator) ||
            (SecondSeparator != NoSeparator && i == SecondSeparator)) {
            continue;
        }
        const unsigned value = static_cast<unsigned char>(entry[i]) - unsigned{'0'};
        read &= value <= 9;
        digits.Values[next++] = static_cast<std::int32_t>(value);
    }
    if constexpr (FirstSeparator != NoSeparator) {
        const char separator = entry[FirstSeparator];
        read &= IsDateSeparator(separator);
        if constexpr (SecondSeparator != NoSeparator) read &= entry[SecondSeparator] == separator;
    }
    return read;
}

// Eight bytes as one number, byte i at bits 8i: one load where the machine
// keeps its bytes in that order.
constexpr std::uint64_t EightBytesAt(const char* p) noexcept
{
    std::uint64_t bytes = 0;
    if (!std::is_constant_evaluated() && std::endian::native == std::endian::little) {
        std::memcpy(&bytes, p, sizeof bytes);
        return bytes;
    }
    for (int i = 0; i < 8; ++i) bytes |= std::uint64_t{static_cast<unsigned char>(p[i])} << (8 * i);
    return bytes;
}

// The mask of byte i of such a number.
constexpr std::uint64_t ByteMask(int i) noexcept
{
    return std::uint64_t{0xFF} << (8 * i);
}

constexpr std::uint32_t ByteOf(std::uint64_t number, int i) noexcept
{
    return static_cast<std::uint32_t>((number >> (8 * i)) & 0xFF);
}

// SWAR ("SIMD within a register"): eight bytes in one 64-bit word, each
// checked against a limit of its own by one add, "has more than" of Bit
// Twiddling Hacks (hasmore) with a limit per byte. Each limit (at most
// 0x7F) becomes what its byte adds to pass 0x7F exactly when it is more
// than the limit: 0x7F - limit.
constexpr std::uint64_t HasMoreThanAddends(std::uint64_t limits) noexcept
{
    constexpr std::uint64_t lowSevens = 0x7F7F7F7F7F7F7F7F;
    return lowSevens - limits;
}

// The top bit of each byte of values that passes 0x7F with its addend. A
// byte of values of 0x80 or more sets its own top bit; its sum may carry
// into the next byte and set that one's too, so that only the lowest bit
// set is exact: whether any byte is more than its limit, and the first.
constexpr std::uint64_t HasMoreThanWithAddends(std::uint64_t values, std::uint64_t addends) noexcept
{
    constexpr std::uint64_t topBits = 0x8080808080808080;
    return ((values + addends) | values) & topBits;
}

// The top bit of each byte of values that is more than its byte of limits
// (SWAR has more than), as HasMoreThanWithAddends tells it.
constexpr std::uint64_t HasMoreThan(std::uint64_t values, std::uint64_t limits) noexcept
{
    return HasMoreThanWithAddends(values, HasMoreThanAddends(limits));
}

// Its plain twin, a byte at a time: exact in every byte.
constexpr std::uint64_t HasMoreThanPlain(std::uint64_t values, std::uint64_t limits) noexcept
{
    constexpr std::uint64_t topBit = 0x80;
    std::uint64_t more = 0;
    for (int i = 0; i < 8; ++i) {
        if (ByteOf(values, i) > ByteOf(limits, i)) more |= topBit << (8 * i);
    }
    return more;
}

// Eight bytes of digits and a separator read at once: each digit's value in
// its byte, and whether every byte is what its place wants.
struct TEightDigits {
    std::uint64_t Values = 0;
    bool AllDigits = false;
};

// Of eight digit values, a byte each, each byte ten times its digit plus
// the next one: two digits as a number, at most 99, in one multiply and
// one shift for all seven pairs (SWAR).
constexpr std::uint64_t DigitPairsSwar(std::uint64_t values) noexcept
{
    return values * 10 + (values >> 8);
}

// Its plain twin, a pair at a time.
constexpr std::uint64_t DigitPairsPlain(std::uint64_t values) noexcept
{
    std::uint64_t pairs = 0;
    for (int i = 0; i < 8; ++i) {
        const std::uint32_t next = i + 1 < 8 ? ByteOf(values, i + 1) : 0;
        pairs |= std::uint64_t{ByteOf(values, i) * 10 + next} << (8 * i);
    }
    return pairs;
}

constexpr std::uint64_t DigitPairs(std::uint64_t values) noexcept
{
    if constexpr (fastpaths::SwarPaths) return DigitPairsSwar(values);
    else return DigitPairsPlain(values);
}

// Eight bytes read against a pattern in which '0' stands for a digit and
// any other byte must stand as it is (SWAR, has more than): each digit's
// value in its byte, 0 at the pattern's own bytes, and whether all eight
// are so. zeros: the pattern as a word (EightBytesAt); limits: the
// pattern with 9 for 0, each byte against zeros.
constexpr TEightDigits ReadPatternSwar(const char* p, std::uint64_t zeros, std::uint64_t limits) noexcept
{
    const std::uint64_t values = EightBytesAt(p) ^ zeros;
    return {values, HasMoreThan(values, limits) == 0};
}

// Its plain twin, a byte at a time; Values only when AllDigits.
constexpr TEightDigits ReadPatternPlain(const char* p, const char* pattern) noexcept
{
    TEightDigits digits{0, true};
    for (int place = 0; place < 8; ++place) {
        if (pattern[place] != '0') {
            digits.AllDigits &= p[place] == pattern[place];
        } else if (IsDigit(p[place])) {
            digits.Values |= std::uint64_t{static_cast<unsigned char>(p[place] - '0')} << (8 * place);
        } else {
            digits.AllDigits = false;
        }
    }
    if (!digits.AllDigits) digits.Values = 0;
    return digits;
}

static_assert(HasMoreThan(0x0009'0A00, 0x0009'0A0A) == 0 && HasMoreThan(0x0009'0B00, 0x0009'0A0A) == ByteMask(1) / 0xFF * 0x80);
static_assert(HasMoreThan(0x0080'0000, 0x007F'7F7F) != 0);
static_assert(DigitPairsSwar(0x0009'0102) == DigitPairsPlain(0x0009'0102));

}  // namespace fixeddigits
