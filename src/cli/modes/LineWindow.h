// The marks of the 32 bytes from a line's start, a bit a byte: its LF and
// delimiters. Most lines of an export are shorter than that, and are parted
// from these alone, with two compares a mark and no pass over the block
// before them.
#pragma once

#include <cstddef>
#include <cstdint>


#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Bit i stands for byte i of the window.
struct TWindowMarks {
    std::uint32_t LineEnds = 0;
    std::uint32_t Delimiters = 0;
};

class TLineWindow {
public:
    static constexpr std::size_t Size = 32;

    explicit TLineWindow(char delimiter) noexcept
#if defined(__SSE2__)
        : FLineEnd(_mm_set1_epi8('\n')), FDelimiter(_mm_set1_epi8(delimiter))
#else
        : FDelimiter(delimiter)
#endif
    {
    }

    // The marks of the Size bytes from p, all of them readable; bytes past
    // the input's end are marked as any others, so the caller looks no
    // further than its input.
    TWindowMarks MarksAt(const char* const p) const noexcept
    {
#if defined(__SSE2__)
        const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + sizeof(__m128i)));
        const auto bitsOf = [low, high](__m128i wanted) {
            const auto lowBits = static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(low, wanted)));
            const auto highBits = static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(high, wanted)));
            return lowBits | highBits << sizeof(__m128i);
        };
        return {bitsOf(FLineEnd), bitsOf(FDelimiter)};
#else
        TWindowMarks marks;
        for (std::size_t i = 0; i < Size; ++i) {
            const std::uint32_t bit = std::uint32_t{1} << i;
            if (p[i] == '\n') marks.LineEnds |= bit;
            if (p[i] == FDelimiter) marks.Delimiters |= bit;
        }
        return marks;
#endif
    }

private:
#if defined(__SSE2__)
    __m128i FLineEnd;
    __m128i FDelimiter;
#else
    char FDelimiter;
#endif
};
