#include "cli/modes/FieldFilter.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "cli/forms/EntryText.h"
#include "date/DecimalText.h"

namespace {

constexpr char Quote = '"';
// The most bytes a field may hold to be converted, the line's end not
// counted: as many as an entry may take with the blanks around it.
constexpr std::size_t LongestField = LongestEntryText;
// Lines up to this long are written in one piece when they lie wholly in the
// block; longer ones stream. Far within the output's block.
constexpr std::size_t WholeLineLimit = 4096;

// Finds where fields end, a block at a time: at a delimiter outside quotes,
// or at the line's end, which ends every field, quoted or not.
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
            p = FInQuotes ? FindFirstOf(p, end, Quote, '\n', '\n') : FindFirstOf(p, end, Quote, '\n', FDelimiter);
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

// Where the entry stands in a held field: inside its quotes, blanks around
// it left out. A field of blanks only has no entry.
std::string_view EntryOfField(std::string_view field) noexcept
{
    std::string_view entry = field;
    if (!field.empty() && field.front() == Quote) {
        const std::size_t closing = field.find_last_of(Quote);
        // Past the closing quote only blanks may stand; else the whole field
        // is what was given, and refused.
        if (closing > 0 && TrimEntry(field.substr(closing + 1)).empty()) entry = field.substr(1, closing - 1);
    }
    return TrimEntry(entry);
}

class TFieldFilter {
public:
    TFieldFilter(TBufferedOutput& output, TBufferedOutput& errors, const TEntryRules& rules,
                 const TFieldSelection& selection)
        : FOutput(output), FErrors(errors), FRules(rules), FSelection(selection), FScanner(selection.Delimiter)
    {
    }

    bool Run(TByteSource& input)
    {
        const std::unique_ptr<char[]> block(new char[InputBlockSize]);
        for (;;) {
            const std::size_t read = input.Read(block.get(), InputBlockSize);
            if (read == 0) break;
            Consume(block.get(), block.get() + read);
            if (FOutput.Failed()) return FAllConverted;
        }
        if (!FAtLineStart) EndLineAtEndOfInput();
        return FAllConverted;
    }

private:
    enum class TPart {
        BeforeField,  // the fields before the one converted, streamed through
        Field,        // the field, held
        RestOfLine,   // streamed through to the LF
    };

    void Consume(const char* p, const char* const end)
    {
        while (p < end) {
            if (FAtLineStart) {
                // Most lines are short and lie wholly in the block: each is
                // written in one piece. The others stream, piece by piece.
                if (const char* const next = ConsumeWholeLine(p, end)) {
                    p = next;
                    continue;
                }
                StartLine();
            }
            switch (FPart) {
            case TPart::BeforeField: p = ConsumeBeforeField(p, end); break;
            case TPart::Field: p = ConsumeField(p, end); break;
            case TPart::RestOfLine: p = ConsumeRestOfLine(p, end); break;
            }
        }
    }

    // A line wholly in the block and short enough to write in one piece:
    // the next line's start, or nullptr when the line is left to stream
    // (then nothing of it has been written or counted).
    const char* ConsumeWholeLine(const char* const begin, const char* const end)
    {
        if (FSelection.Header && FLineNumber == 0) return nullptr;  // the header streams through
        TFieldScanner scanner(FSelection.Delimiter);
        const char* fieldStart = begin;
        std::uint32_t number = 1;
        const char* fieldEnd = scanner.FindFieldEnd(fieldStart, end);
        for (; number < FSelection.Field && fieldEnd != end && *fieldEnd != '\n'; ++number) {
            scanner.StartField();
            fieldStart = fieldEnd + 1;
            fieldEnd = scanner.FindFieldEnd(fieldStart, end);
        }
        if (fieldEnd == end) return nullptr;
        const char* lineEnd = fieldEnd;
        if (*lineEnd != '\n') {
            const std::size_t rest = std::min<std::size_t>(static_cast<std::size_t>(end - lineEnd), WholeLineLimit);
            lineEnd = static_cast<const char*>(std::memchr(lineEnd, '\n', rest));
            if (lineEnd == nullptr) return nullptr;
        }
        const char* const next = lineEnd + 1;
        const std::string_view line(begin, static_cast<std::size_t>(next - begin));
        if (line.size() > WholeLineLimit) return nullptr;

        ++FLineNumber;
        if (number < FSelection.Field) {
            FOutput.Put(line);
            RefuseShortLine(number);
            return next;
        }
        const std::string_view field(fieldStart, static_cast<std::size_t>(fieldEnd - fieldStart));
        if (field.size() > LongestField) {
            FOutput.Put(line);
            // Named by its first bytes, as a streamed field is.
            if (!TrimEntry(field).empty()) Refuse(TooLongEntryMessage(field.substr(0, LongestField), FRules.Jde));
            return next;
        }
        PutWithFieldConverted(line, field);
        return next;
    }

    void StartLine() noexcept
    {
        FAtLineStart = false;
        ++FLineNumber;
        FFieldNumber = 1;
        FScanner.StartField();
        if (FSelection.Header && FLineNumber == 1) {
            FPart = TPart::RestOfLine;
        } else if (FSelection.Field == 1) {
            StartHeldField();
        } else {
            FPart = TPart::BeforeField;
        }
    }

    void StartHeldField() noexcept
    {
        FPart = TPart::Field;
        FHeldSize = 0;
        FFieldTooLong = false;
        FFieldHasText = false;
    }

    const char* ConsumeBeforeField(const char* const begin, const char* const end)
    {
        const char* p = begin;
        for (;;) {
            const char* const found = FScanner.FindFieldEnd(p, end);
            if (found == end) {
                FOutput.Put({begin, static_cast<std::size_t>(end - begin)});
                return end;
            }
            const char* const next = found + 1;
            if (*found == '\n') {
                FOutput.Put({begin, static_cast<std::size_t>(next - begin)});
                RefuseShortLine(FFieldNumber);
                FAtLineStart = true;
                return next;
            }
            ++FFieldNumber;
            FScanner.StartField();
            if (FFieldNumber == FSelection.Field) {
                FOutput.Put({begin, static_cast<std::size_t>(next - begin)});
                StartHeldField();
                return next;
            }
            p = next;
        }
    }

    const char* ConsumeField(const char* const begin, const char* const end)
    {
        const char* const found = FScanner.FindFieldEnd(begin, end);
        Hold({begin, static_cast<std::size_t>(found - begin)});
        if (found == end) return end;
        // The delimiter or LF after the field belongs to the rest of the line.
        EndField();
        FPart = TPart::RestOfLine;
        return found;
    }

    const char* ConsumeRestOfLine(const char* const begin, const char* const end)
    {
        const void* const found = std::memchr(begin, '\n', static_cast<std::size_t>(end - begin));
        if (found == nullptr) {
            FOutput.Put({begin, static_cast<std::size_t>(end - begin)});
            return end;
        }
        const char* const next = static_cast<const char*>(found) + 1;
        FOutput.Put({begin, static_cast<std::size_t>(next - begin)});
        FAtLineStart = true;
        return next;
    }

    // A field longer than any entry can be is not kept: what is held goes
    // out, and so does the rest as it streams past.
    void Hold(std::string_view bytes)
    {
        if (!FFieldHasText) FFieldHasText = !TrimEntry(bytes).empty();
        if (FFieldTooLong) {
            FOutput.Put(bytes);
            return;
        }
        if (FHeldSize + bytes.size() <= FHeld.size()) {
            std::memcpy(FHeld.data() + FHeldSize, bytes.data(), bytes.size());
            FHeldSize += bytes.size();
            return;
        }
        const std::size_t fits = FHeld.size() - FHeldSize;
        std::memcpy(FHeld.data() + FHeldSize, bytes.data(), fits);
        FHeldSize = FHeld.size();
        FFieldTooLong = true;
        FOutput.Put({FHeld.data(), FHeldSize});
        FOutput.Put(bytes.substr(fits));
    }

    void EndField()
    {
        const std::string_view field(FHeld.data(), FHeldSize);
        if (FFieldTooLong) {
            if (FFieldHasText) Refuse(TooLongEntryMessage(field, FRules.Jde));
            return;
        }
        PutWithFieldConverted(field, field);
    }

    // text, with the entry of field (a part of text, at most LongestField
    // bytes) converted in place; or unchanged when the field is blank or its
    // entry is refused. text: small enough to reserve in one piece.
    void PutWithFieldConverted(std::string_view text, std::string_view field)
    {
        const std::string_view entry = EntryOfField(field);
        if (entry.empty()) {  // blanks only, or "" or "  ": a blank date
            FOutput.Put(text);
            return;
        }
        const std::size_t before = static_cast<std::size_t>(entry.data() - text.data());
        const std::string_view after = text.substr(before + entry.size());
        char* const out = FOutput.Reserve(text.size() + ResultCapacity);
        std::memcpy(out, text.data(), before);
        std::size_t size = 0;
        if (!ConvertEntry(entry, FRules, out + before, size, FMessage)) {
            FOutput.Put(text);
            Refuse(FMessage);
            return;
        }
        std::memcpy(out + before + size, after.data(), after.size());
        FOutput.Commit(before + size + after.size());
    }

    void EndLineAtEndOfInput()
    {
        switch (FPart) {
        case TPart::BeforeField: RefuseShortLine(FFieldNumber); break;
        case TPart::Field: EndField(); break;
        case TPart::RestOfLine: break;
        }
    }

    void RefuseShortLine(std::uint32_t fields)
    {
        std::string message = "the line has only ";
        message += TDecimalText(fields).View();
        message += fields == 1 ? " field" : " fields";
        Refuse(message);
    }

    void Refuse(std::string_view message)
    {
        FAllConverted = false;
        FErrors.Put("vtdate: line ");
        FErrors.Put(TDecimalText(static_cast<std::int64_t>(FLineNumber)).View());
        FErrors.Put(", field ");
        FErrors.Put(TDecimalText(FSelection.Field).View());
        FErrors.Put(": ");
        FErrors.Put(message);
        FErrors.Put('\n');
    }

    TBufferedOutput& FOutput;  // borrowed, as the rest: the run's own
    TBufferedOutput& FErrors;
    const TEntryRules& FRules;
    const TFieldSelection& FSelection;
    TFieldScanner FScanner;

    TPart FPart = TPart::BeforeField;
    bool FAtLineStart = true;
    std::uint64_t FLineNumber = 0;
    std::uint32_t FFieldNumber = 1;
    // The field being read: no more than can hold an entry.
    std::array<char, LongestField> FHeld{};
    std::size_t FHeldSize = 0;
    bool FFieldTooLong = false;
    bool FFieldHasText = false;  // a byte other than a blank, for a field too long to hold
    bool FAllConverted = true;
    std::string FMessage;
};

}  // namespace

bool RunFieldFilter(TByteSource& input, TBufferedOutput& output, TBufferedOutput& errors, const TEntryRules& rules,
                    const TFieldSelection& selection)
{
    TFieldFilter filter(output, errors, rules, selection);
    return filter.Run(input);
}
