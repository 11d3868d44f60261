// The LFs and delimiters of a block of input as bitmaps, a bit for each
// byte, found in one pass: a line is then parted by bit scans, without a
// search per field, and no line waits for the search of the one before.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "cli/FastPaths.h"
#include "cli/modes/FieldScanner.h"
#include "cli/streams/ByteStreams.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Where a line's field stands, in bytes from the line's start.
struct TFieldPlace {
    // The field's number; a line without it: the number of its fields.
    std::uint32_t Fields = 1;
    std::size_t Start = 0;  // of the field
    std::size_t End = 0;    // its delimiter or LF; of a line without it, the LF
};

// The place of the first of marks, which holds one at least.
template <class TBits>
constexpr std::size_t LowestMark(const TBits marks) noexcept
{
    if (marks == 0) __builtin_unreachable();
    return static_cast<unsigned>(std::countr_zero(marks));
}

// Field `field` (from 1) of a line whose marks hold its delimiters and its
// LF at bit length: the marks past the LF, a later line's, are never read.
template <class TBits>
constexpr TFieldPlace PlaceInMarks(TBits marks, const std::size_t length, const std::uint32_t field) noexcept
{
    TFieldPlace place;
    for (; place.Fields < field; ++place.Fields) {
        // The marks passed were delimiters: the LF is still among them.
        const std::size_t at = LowestMark(marks);
        if (at == length) {
            place.End = at;
            return place;
        }
        place.Start = at + 1;
        marks &= marks - 1;
    }
    place.End = LowestMark(marks);
    return place;
}

// The marks of bytes, 64 to a word: bit i of lineEnds[w] for byte
// w * 64 + i when it is an LF, of delimiters[w] when it is the delimiter.
using TMarkWord = std::uint64_t;
inline constexpr std::size_t MarkWordBits = 64;

// The words of the size bytes at begin from word `first` on, and after the
// last word one of none: a byte at a time.
inline void MarkBytesPlain(const char* const begin, const std::size_t size, const char delimiter, TMarkWord* const lineEnds,
                           TMarkWord* const delimiters, std::size_t first = 0) noexcept
{
    const std::size_t words = (size + MarkWordBits - 1) / MarkWordBits;
    for (std::size_t word = first; word <= words; ++word) {
        TMarkWord lineEndBits = 0;
        TMarkWord delimiterBits = 0;
        for (std::size_t i = word * MarkWordBits; i < size && i < (word + 1) * MarkWordBits; ++i) {
            const TMarkWord bit = TMarkWord{1} << (i % MarkWordBits);
            if (begin[i] == '\n') lineEndBits |= bit;
            if (begin[i] == delimiter) delimiterBits |= bit;
        }
        lineEnds[word] = lineEndBits;
        delimiters[word] = delimiterBits;
    }
}

#if defined(__SSE2__)
// The same marks, each whole word in four loads of sixteen bytes and two
// compares of each (SSE2 compare and movemask); the rest a byte at a time.
inline void MarkBytesSse2(const char* const begin, const std::size_t size, const char delimiter, TMarkWord* const lineEnds,
                          TMarkWord* const delimiters) noexcept
{
    std::size_t word = 0;
    const __m128i lineEndBytes = _mm_set1_epi8('\n');
    const __m128i delimiterBytes = _mm_set1_epi8(delimiter);
    const auto bitsOf = [](__m128i chunk, __m128i wanted, std::size_t part) {
        return TMarkWord{static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, wanted)))} << part;
    };
    for (; (word + 1) * MarkWordBits <= size; ++word) {
        const char* const bytes = begin + word * MarkWordBits;
        TMarkWord lineEndBits = 0;
        TMarkWord delimiterBits = 0;
        for (std::size_t part = 0; part < MarkWordBits; part += sizeof(__m128i)) {
            const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + part));
            lineEndBits |= bitsOf(chunk, lineEndBytes, part);
            delimiterBits |= bitsOf(chunk, delimiterBytes, part);
        }
        lineEnds[word] = lineEndBits;
        delimiters[word] = delimiterBits;
    }
    MarkBytesPlain(begin, size, delimiter, lineEnds, delimiters, word);
}
#endif

inline void MarkBytes(const char* const begin, const std::size_t size, const char delimiter, TMarkWord* const lineEnds,
                      TMarkWord* const delimiters) noexcept
{
#if VT_SSE2_PATHS
    MarkBytesSse2(begin, size, delimiter, lineEnds, delimiters);
#else
    MarkBytesPlain(begin, size, delimiter, lineEnds, delimiters);
#endif
}

class TBlockMarks {
public:
    using TWord = TMarkWord;
    static constexpr std::size_t WordBits = MarkWordBits;

    TBlockMarks()
        : FLineEnds(new TWord[WordCapacity]), FDelimiters(new TWord[WordCapacity])
    {
    }

    // Marks the bytes of [begin, end), at most InputBlockSize of them; byte
    // begin + i is bit i. The bytes stay borrowed until the next call.
    void Mark(const char* const begin, const char* const end, const char delimiter) noexcept
    {
        FBegin = begin;
        FSize = static_cast<std::size_t>(end - begin);
        FWords = (FSize + WordBits - 1) / WordBits;
        // After the last word one of none, which DelimitersFrom reads.
        MarkBytes(begin, FSize, delimiter, FLineEnds.get(), FDelimiters.get());
        FindQuote(0);
    }

    const char* Begin() const noexcept { return FBegin; }
    std::size_t Size() const noexcept { return FSize; }
    std::size_t Words() const noexcept { return FWords; }

    // The LFs of bytes word * 64 to word * 64 + 63; word < Words().
    TWord LineEndsOf(std::size_t word) const noexcept { return FLineEnds[word]; }

    // Field `field` (from 1) of the line at `line` (an offset) whose LF lies
    // length bytes after it, parted at every delimiter: the caller sees to
    // quotes.
    TFieldPlace FindField(const std::size_t line, const std::size_t length, const std::uint32_t field) const noexcept
    {
        if (length < WordBits) return PlaceInMarks(DelimitersFrom(line) | TWord{1} << length, length, field);
        // A longer line's field may still end in its first word, before
        // the LF.
        TWord ends = DelimitersFrom(line);
        TFieldPlace place;
        for (; place.Fields < field; ++place.Fields) {
            if (ends == 0) return FindFarField(line, length, field);
            place.Start = static_cast<std::size_t>(std::countr_zero(ends)) + 1;
            ends &= ends - 1;
        }
        if (ends == 0) return FindFarField(line, length, field);
        place.End = static_cast<std::size_t>(std::countr_zero(ends));
        return place;
    }

    // The first quote at or after at (<= Size()), or Size(). at never goes
    // back from one call to the next: every byte is searched once.
    std::size_t QuoteFrom(std::size_t at) noexcept
    {
        if (FQuoteAt < at) FindQuote(at);
        return FQuoteAt;
    }

private:
    void FindQuote(std::size_t at) noexcept
    {
        const void* const quote = std::memchr(FBegin + at, FieldQuote, FSize - at);
        FQuoteAt = quote == nullptr ? FSize : static_cast<std::size_t>(static_cast<const char*>(quote) - FBegin);
    }

    // The delimiters of the 64 bytes from at (< Size()): bit i for byte
    // at + i, none past the block.
    TWord DelimitersFrom(std::size_t at) const noexcept
    {
        const std::size_t word = at / WordBits;
        const unsigned shift = at % WordBits;
        // Two shifts, as a shift by 64 is undefined.
        return FDelimiters[word] >> shift | (FDelimiters[word + 1] << 1) << (WordBits - 1 - shift);
    }

    // The first delimiter in [at, limit), or limit.
    std::size_t DelimiterFrom(std::size_t at, const std::size_t limit) const noexcept
    {
        std::size_t word = at / WordBits;
        TWord bits = FDelimiters[word] & ~TWord{0} << at % WordBits;
        while (bits == 0) {
            if (++word * WordBits >= limit) return limit;
            bits = FDelimiters[word];
        }
        return std::min(word * WordBits + static_cast<std::size_t>(std::countr_zero(bits)), limit);
    }

    // FindField for a field that ends further than a word from the line's
    // start: a word at a time.
    [[gnu::noinline]] TFieldPlace FindFarField(const std::size_t line, const std::size_t length, const std::uint32_t field) const noexcept
    {
        TFieldPlace place;
        for (;;) {
            place.End = DelimiterFrom(line + place.Start, line + length) - line;
            if (place.Fields == field || place.End == length) return place;
            ++place.Fields;
            place.Start = place.End + 1;
        }
    }

    // One more word for the rest of a block, one for the word after it.
    static constexpr std::size_t WordCapacity = InputBlockSize / WordBits + 2;

    std::unique_ptr<TWord[]> FLineEnds;
    std::unique_ptr<TWord[]> FDelimiters;
    const char* FBegin = nullptr;  // borrowed: the caller's block
    std::size_t FSize = 0;
    std::size_t FWords = 0;
    std::size_t FQuoteAt = 0;  // the first quote at or after the last place asked for
};
