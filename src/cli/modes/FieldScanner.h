// Where the fields of a CSV or TSV line end, found a block at a time: at a
// delimiter outside quotes, or at the line's end, which ends every field,
// quoted or not. A field that begins with a double quote is read inside its
// quotes, where the delimiter does not part ("" stands for a quote).
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

#include "cli/scan/ByteSearch.h"

inline constexpr char FieldQuote = '"';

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
    char FDelimiter;
    bool FAtFieldStart = true;
    bool FQuotedField = false;
    bool FInQuotes = false;
};
