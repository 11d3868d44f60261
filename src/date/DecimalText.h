// The "%i" form of a number in a buffer of its own: the conversions build
// their date texts from it without touching the heap.
#pragma once

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string_view>

class TDecimalText {
public:
    explicit TDecimalText(std::int64_t value) noexcept
    {
        // 20 characters hold every 64-bit value with its sign, so to_chars
        // cannot run out of room.
        FSize = static_cast<std::size_t>(
            std::to_chars(FDigits.data(), FDigits.data() + FDigits.size(), value).ptr - FDigits.data());
    }

    std::string_view View() const noexcept { return {FDigits.data(), FSize}; }

private:
    std::array<char, 20> FDigits{};
    std::size_t FSize = 0;
};
