// A text of bounded length in a buffer of its own: the conversions build
// their date texts and results in it without touching the heap.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "DecimalText.h"

template <std::size_t Capacity>
class TShortText {
public:
    // What does not fit is dropped: every text built here is far shorter.
    TShortText& operator+=(std::string_view part) noexcept
    {
        const std::size_t count = std::min(part.size(), FChars.size() - FSize);
        if (count == 0) return *this;  // an empty view may have no data at all
        std::memcpy(FChars.data() + FSize, part.data(), count);
        FSize += count;
        return *this;
    }

    // "%i" of the value, with leading zeros up to width digits.
    void AppendPadded(std::int64_t value, std::size_t width) noexcept
    {
        const TDecimalText digits(value);
        for (std::size_t n = digits.View().size(); n < width; ++n) *this += "0";
        *this += digits.View();
    }

    std::string_view View() const noexcept { return {FChars.data(), FSize}; }

private:
    std::array<char, Capacity> FChars{};
    std::size_t FSize = 0;
};
