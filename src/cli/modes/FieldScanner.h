// Where the fields of a CSV or TSV line end, found a block at a time: at a
// delimiter outside quotes, or at the line's end, which ends every field,
// quoted or not. A field that begins with a double quote is read inside its
// quotes, where the delimiter does not part ("" stands for a quote).
#pragma once

#include <cstddef>

#include "cli/scan/ByteSearch.h"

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
    char FDelimiter;
    bool FAtFieldStart = true;
    bool FQuotedField = false;
    bool FInQuotes = false;
};
