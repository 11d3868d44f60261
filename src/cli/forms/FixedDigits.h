// The digits of an entry read from fixed places, the separators between its
// fields checked on the way: every form has its digits where its length and
// separators put them, so no form is parsed.
#pragma once

#include <cstddef>
#include <cstdint>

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

}  // namespace fixeddigits
