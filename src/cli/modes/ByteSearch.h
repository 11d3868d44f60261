// The first of a few bytes in a range, sixteen bytes at a compare where the
// processor has SSE2 and one at a time elsewhere: the scan that every mode
// makes over bytes it mostly passes through.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The first of a, b and c in [p, end), or end.
inline const char* FindFirstOf(const char* p, const char* const end, char a, char b, char c) noexcept
{
#if defined(__SSE2__)
    constexpr std::ptrdiff_t chunk = sizeof(__m128i);
    const __m128i as = _mm_set1_epi8(a);
    const __m128i bs = _mm_set1_epi8(b);
    const __m128i cs = _mm_set1_epi8(c);
    for (; end - p >= chunk; p += chunk) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i found =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, as), _mm_cmpeq_epi8(bytes, bs)), _mm_cmpeq_epi8(bytes, cs));
        const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(found));
        if (mask != 0) return p + __builtin_ctz(mask);
    }
#endif
    while (p < end && *p != a && *p != b && *p != c) ++p;
    return p;
}

// The bytes looked at first from a line's start, at once: most lines of
// entries and exports end within them.
inline constexpr std::size_t WindowSize = 32;

// A byte that windows are searched for, made ready once for many of them.
class TSoughtByte {
public:
    explicit TSoughtByte(const char byte) noexcept
#if defined(__SSE2__)
        : FBytes(_mm_set1_epi8(byte))
#else
        : FByte(byte)
#endif
    {
    }

private:
    friend class TByteWindow;
#if defined(__SSE2__)
    __m128i FBytes;  // in every lane
#else
    char FByte;
#endif
};

// The WindowSize bytes at p, all readable, loaded once and searched for one
// byte after another: bit i of a mask for p[i].
class TByteWindow {
public:
    explicit TByteWindow(const char* const p) noexcept
#if defined(__SSE2__)
        : FFirst(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))),
          FSecond(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + Half)))
#else
        : FBytes(p)
#endif
    {
    }

    std::uint32_t MaskOf(const TSoughtByte& sought) const noexcept
    {
#if defined(__SSE2__)
        return BitsOf(FFirst, sought.FBytes) | BitsOf(FSecond, sought.FBytes) << Half;
#else
        std::uint32_t mask = 0;
        for (std::size_t i = 0; i < WindowSize; ++i) {
            if (FBytes[i] == sought.FByte) mask |= std::uint32_t{1} << i;
        }
        return mask;
#endif
    }

private:
#if defined(__SSE2__)
    static constexpr int Half = sizeof(__m128i);
    static_assert(WindowSize == 2 * Half, "two compares fill the mask");

    static std::uint32_t BitsOf(const __m128i chunk, const __m128i sought) noexcept
    {
        return static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, sought)));
    }

    __m128i FFirst;
    __m128i FSecond;
#else
    const char* FBytes;
#endif
};

// Of the WindowSize bytes at p, all readable, those that are wanted.
inline std::uint32_t WindowMaskOf(const char* const p, const char wanted) noexcept
{
    return TByteWindow(p).MaskOf(TSoughtByte(wanted));
}

#if defined(__SSE2__)
// Of the thirty-two bytes at p, those that are A or B, as bits.
template <char A, char B>
inline std::uint32_t PairMask32(const char* const p) noexcept
{
    constexpr char bit = static_cast<char>(A ^ B);
    const __m128i bits = _mm_set1_epi8(bit);
    const __m128i sought = _mm_set1_epi8(static_cast<char>(A | bit));
    constexpr int chunk = sizeof(__m128i);
    const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i second = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + chunk));
    return static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_or_si128(first, bits), sought))) |
           static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_or_si128(second, bits), sought))) << chunk;
}
#endif

// The first of A and B in [p, end), or end, for two bytes that differ in one
// bit only, as '-' and '/' do: with that bit set in every byte, one compare
// finds both. Text mode passes most bytes by: thirty-two bytes first, for
// dates close together, then sixty-four a step. The step that finds the
// next line's date is then the same one for lines of 32 to 96 bytes, so
// that the loop's exit is predicted where line lengths vary.
template <char A, char B>
inline const char* FindFirstOfPair(const char* p, const char* const end) noexcept
{
    constexpr char bit = static_cast<char>(A ^ B);
    static_assert(std::popcount(static_cast<unsigned char>(bit)) == 1, "A and B differ in one bit");
    constexpr char both = static_cast<char>(A | bit);
#if defined(__SSE2__)
    constexpr std::ptrdiff_t step = 32;
    if (end - p >= step) {
        const std::uint32_t first = PairMask32<A, B>(p);
        if (first != 0) return p + std::countr_zero(first);
        p += step;
        for (; end - p >= 2 * step; p += 2 * step) {
            const std::uint64_t mask = PairMask32<A, B>(p) | std::uint64_t{PairMask32<A, B>(p + step)} << step;
            if (mask != 0) return p + std::countr_zero(mask);
        }
        if (end - p >= step) {
            const std::uint32_t last = PairMask32<A, B>(p);
            if (last != 0) return p + std::countr_zero(last);
            p += step;
        }
    }
#endif
    while (p < end && static_cast<char>(*p | bit) != both) ++p;
    return p;
}
