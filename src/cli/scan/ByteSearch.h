// The first of a few bytes in a range: the scan that every mode makes over
// bytes it mostly passes through. Each search is a plain loop over bytes
// and, where the processor has SSE2, a second implementation that compares
// sixteen bytes at once ("SSE2 compare and movemask": _mm_cmpeq_epi8 sets
// a lane to 0xFF where it matches, _mm_movemask_epi8 gathers the lanes' top
// bits into one bit per byte). The choice is made once per search, below
// each pair (cli/FastPaths.h); a test holds each pair equal.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

#include "cli/FastPaths.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The first of a, b and c in [p, end), or end: a byte at a time.
inline const char* FindFirstOfPlain(const char* p, const char* const end, char a, char b, char c) noexcept
{
    while (p < end && *p != a && *p != b && *p != c) ++p;
    return p;
}

#if defined(__SSE2__)
// The one SSE2 compare and movemask of every search below: sixteen bytes
// loaded at p, those equal to their lane of sought, and their lanes as the
// bits of a mask, bit i for byte i.
inline __m128i SixteenBytesAt(const char* const p) noexcept
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

inline __m128i Matches(const __m128i bytes, const __m128i sought) noexcept
{
    return _mm_cmpeq_epi8(bytes, sought);
}

inline std::uint32_t MaskOf(const __m128i matches) noexcept
{
    return static_cast<std::uint32_t>(_mm_movemask_epi8(matches));
}

// The first of a, b and c, sixteen bytes at a compare, the last fewer than
// sixteen a byte at a time.
inline const char* FindFirstOfSse2(const char* p, const char* const end, char a, char b, char c) noexcept
{
    constexpr std::ptrdiff_t chunk = sizeof(__m128i);
    const __m128i as = _mm_set1_epi8(a);
    const __m128i bs = _mm_set1_epi8(b);
    const __m128i cs = _mm_set1_epi8(c);
    for (; end - p >= chunk; p += chunk) {
        const __m128i bytes = SixteenBytesAt(p);
        const std::uint32_t mask = MaskOf(_mm_or_si128(_mm_or_si128(Matches(bytes, as), Matches(bytes, bs)), Matches(bytes, cs)));
        if (mask != 0) return p + std::countr_zero(mask);
    }
    return FindFirstOfPlain(p, end, a, b, c);
}
#endif

inline const char* FindFirstOf(const char* p, const char* const end, char a, char b, char c) noexcept
{
#if VT_SSE2_PATHS
    return FindFirstOfSse2(p, end, a, b, c);
#else
    return FindFirstOfPlain(p, end, a, b, c);
#endif
}

// The bytes looked at first from a line's start, at once: most lines of
// entries and exports end within them.
inline constexpr std::size_t LoadSize = 32;

// The LoadSize bytes at p, all readable, searched for one byte after
// another: bit i of a mask for p[i]. A byte sought in many loads is made
// ready once (TSoughtByte). The plain load reads its bytes one at a time.
class TPlainSoughtByte {
public:
    explicit TPlainSoughtByte(const char byte) noexcept : FByte(byte) {}

private:
    friend class TPlainByteLoad;
    char FByte;
};

class TPlainByteLoad {
public:
    explicit TPlainByteLoad(const char* const p) noexcept : FBytes(p) {}

    std::uint32_t MaskOf(const TPlainSoughtByte& sought) const noexcept
    {
        std::uint32_t mask = 0;
        for (std::size_t i = 0; i < LoadSize; ++i) {
            if (FBytes[i] == sought.FByte) mask |= std::uint32_t{1} << i;
        }
        return mask;
    }

private:
    const char* FBytes;
};

#if defined(__SSE2__)
// The load kept in two registers, and each sought byte in every
// lane of one: a mask is two compares and two movemasks (SSE2 compare and
// movemask).
class TSse2SoughtByte {
public:
    explicit TSse2SoughtByte(const char byte) noexcept : FBytes(_mm_set1_epi8(byte)) {}

private:
    friend class TSse2ByteLoad;
    __m128i FBytes;  // in every lane
};

class TSse2ByteLoad {
public:
    explicit TSse2ByteLoad(const char* const p) noexcept
        : FFirst(SixteenBytesAt(p)), FSecond(SixteenBytesAt(p + Half))
    {
    }

    std::uint32_t MaskOf(const TSse2SoughtByte& sought) const noexcept
    {
        return BitsOf(FFirst, sought.FBytes) | BitsOf(FSecond, sought.FBytes) << Half;
    }

private:
    static constexpr int Half = sizeof(__m128i);
    static_assert(LoadSize == 2 * Half, "two compares fill the mask");

    static std::uint32_t BitsOf(const __m128i chunk, const __m128i sought) noexcept
    {
        return ::MaskOf(Matches(chunk, sought));
    }

    __m128i FFirst;
    __m128i FSecond;
};
#endif

#if VT_SSE2_PATHS
using TSoughtByte = TSse2SoughtByte;
using TByteLoad = TSse2ByteLoad;
#else
using TSoughtByte = TPlainSoughtByte;
using TByteLoad = TPlainByteLoad;
#endif

// Of the LoadSize bytes at p, all readable, those that are wanted.
inline std::uint32_t LoadMaskOf(const char* const p, const char wanted) noexcept
{
    return TByteLoad(p).MaskOf(TSoughtByte(wanted));
}

// A and B, two bytes that differ in one bit only, as '-' and '/' do: with
// that bit set in every byte, one compare finds both.
template <char A, char B>
struct TBytePair {
    static constexpr char Bit = static_cast<char>(A ^ B);
    static_assert(std::popcount(static_cast<unsigned char>(Bit)) == 1, "A and B differ in one bit");
    static constexpr char Both = static_cast<char>(A | Bit);

    static constexpr bool IsEither(const char byte) noexcept { return static_cast<char>(byte | Bit) == Both; }
};

// Of the thirty-two bytes at p, those that are A or B, as bits: a byte at a
// time.
template <char A, char B>
inline std::uint32_t PairMask32Plain(const char* const p) noexcept
{
    std::uint32_t mask = 0;
    for (std::size_t i = 0; i < 32; ++i) {
        if (TBytePair<A, B>::IsEither(p[i])) mask |= std::uint32_t{1} << i;
    }
    return mask;
}

// The first of A and B in [p, end), or end: a byte at a time.
template <char A, char B>
inline const char* FindFirstOfPairPlain(const char* p, const char* const end) noexcept
{
    while (p < end && !TBytePair<A, B>::IsEither(*p)) ++p;
    return p;
}

#if defined(__SSE2__)
// The same mask in two compares (SSE2 compare and movemask).
template <char A, char B>
inline std::uint32_t PairMask32Sse2(const char* const p) noexcept
{
    const __m128i bits = _mm_set1_epi8(TBytePair<A, B>::Bit);
    const __m128i sought = _mm_set1_epi8(TBytePair<A, B>::Both);
    constexpr int chunk = sizeof(__m128i);
    return MaskOf(Matches(_mm_or_si128(SixteenBytesAt(p), bits), sought)) |
           MaskOf(Matches(_mm_or_si128(SixteenBytesAt(p + chunk), bits), sought)) << chunk;
}

// The same search thirty-two bytes at a mask. Text mode passes most bytes
// by: thirty-two bytes first, for dates close together, then sixty-four a
// step. The step that finds the next line's date is then the same one for
// lines of 32 to 96 bytes, so that the loop's exit is predicted where line
// lengths vary. The last fewer than thirty-two a byte at a time.
template <char A, char B>
inline const char* FindFirstOfPairSse2(const char* p, const char* const end) noexcept
{
    constexpr std::ptrdiff_t step = 32;
    if (end - p >= step) {
        const std::uint32_t first = PairMask32Sse2<A, B>(p);
        if (first != 0) return p + std::countr_zero(first);
        p += step;
        for (; end - p >= 2 * step; p += 2 * step) {
            const std::uint64_t mask = PairMask32Sse2<A, B>(p) | std::uint64_t{PairMask32Sse2<A, B>(p + step)} << step;
            if (mask != 0) return p + std::countr_zero(mask);
        }
        if (end - p >= step) {
            const std::uint32_t last = PairMask32Sse2<A, B>(p);
            if (last != 0) return p + std::countr_zero(last);
            p += step;
        }
    }
    return FindFirstOfPairPlain<A, B>(p, end);
}
#endif

template <char A, char B>
inline const char* FindFirstOfPair(const char* p, const char* const end) noexcept
{
#if VT_SSE2_PATHS
    return FindFirstOfPairSse2<A, B>(p, end);
#else
    return FindFirstOfPairPlain<A, B>(p, end);
#endif
}
