// Where the fields of a CSV or TSV line end, found a block at a time: at a
// delimiter outside quotes, or at the line's end, which ends every field,
// quoted or not. A field that begins with a double quote is read inside its
// quotes, where the delimiter does not part ("" stands for a quote).
#pragma once

#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

inline constexpr char FieldQuote = '"';

class TFieldScanner {
public:
    explicit TFieldScanner(char delimiter) noexcept : FDelimiter(delimiter) {}

    void StartField() noexcept
    {
        FAtFieldStart = true;
        FQuotedField = false;
        FInQuotes = false;
    }

    // The first delimiter or LF at which a field ends, or end.
    const char* FindFieldEnd(const char* p, const char* const end) noexcept
    {
        for (;;) {
            const char* const start = p;
            p = FInQuotes ? FindFirstOf(p, end, FieldQuote, '\n', '\n') : FindFirstOf(p, end, FieldQuote, '\n', FDelimiter);
            if (p != start) FAtFieldStart = false;
            if (p == end || *p == '\n') return p;
            if (FInQuotes) {
                FInQuotes = false;  // the closing quote, or the first of a ""
            } else if (*p == FDelimiter) {
                return p;
            } else if (FAtFieldStart || FQuotedField) {
                // An opening quote, or the second of a "" inside the quotes.
                FInQuotes = true;
                FQuotedField = true;
            }
            FAtFieldStart = false;
            ++p;
        }
    }

private:
    // The first of the three bytes in [p, end), or end: sixteen bytes at a
    // compare where the processor has SSE2, the rest one at a time.
    static const char* FindFirstOf(const char* p, const char* const end, char a, char b, char c) noexcept
    {
#if defined(__SSE2__)
        constexpr std::ptrdiff_t chunk = sizeof(__m128i);
        const __m128i as = _mm_set1_epi8(a);
        const __m128i bs = _mm_set1_epi8(b);
        const __m128i cs = _mm_set1_epi8(c);
        for (; end - p >= chunk; p += chunk) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            const __m128i found = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, as), _mm_cmpeq_epi8(bytes, bs)),
                                               _mm_cmpeq_epi8(bytes, cs));
            const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(found));
            if (mask != 0) return p + __builtin_ctz(mask);
        }
#endif
        while (p < end && *p != a && *p != b && *p != c) ++p;
        return p;
    }

    char FDelimiter;
    bool FAtFieldStart = true;
    bool FQuotedField = false;
    bool FInQuotes = false;
};
