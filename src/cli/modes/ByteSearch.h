// The first of a few bytes in a range, sixteen bytes at a compare where the
// processor has SSE2 and one at a time elsewhere: the scan that every mode
// makes over bytes it mostly passes through.
#pragma once

#include <bit>
#include <cstddef>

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

// The first of A and B in [p, end), or end, for two bytes that differ in one
// bit only, as '-' and '/' do: with that bit set in every byte, one compare
// finds both. Thirty-two bytes a step: text mode passes most bytes by.
template <char A, char B>
inline const char* FindFirstOfPair(const char* p, const char* const end) noexcept
{
    constexpr char bit = static_cast<char>(A ^ B);
    static_assert(std::popcount(static_cast<unsigned char>(bit)) == 1, "A and B differ in one bit");
    constexpr char both = static_cast<char>(A | bit);
#if defined(__SSE2__)
    constexpr std::ptrdiff_t chunk = sizeof(__m128i);
    const __m128i bits = _mm_set1_epi8(bit);
    const __m128i sought = _mm_set1_epi8(both);
    for (; end - p >= 2 * chunk; p += 2 * chunk) {
        const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i second = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + chunk));
        const unsigned mask =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_or_si128(first, bits), sought))) |
            static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_or_si128(second, bits), sought))) << chunk;
        if (mask != 0) return p + __builtin_ctz(mask);
    }
#endif
    while (p < end && static_cast<char>(*p | bit) != both) ++p;
    return p;
}
