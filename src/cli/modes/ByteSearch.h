// The first of a few bytes in a range, sixteen bytes at a compare where the
// processor has SSE2 and one at a time elsewhere: the scan that every mode
// makes over bytes it mostly passes through.
#pragma once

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
