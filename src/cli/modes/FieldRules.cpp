// The rules of a field and of a line, the same whether the line lies in a
// block or streams through, and the messages that name them.
#include <cstring>

#include "cli/modes/FieldFilterParts.h"
#include "cli/results/EscapedText.h"
#include "date/DecimalText.h"

// Decides what becomes of one field: it finds the entry inside quotes and blanks, converts it, or
// leaves the field's bytes as they were and names the reason. A line that lies in a block comes in
// through ConsumeFieldOfLine, which splices the result into the runs; a streamed field comes from
// EndField through RefusedForLength and PutWithFieldConverted. On both ways the length is checked
// before the entry is converted. Refusals meet in Refuse, which reads FLineNumber, so a caller
// that counts lines in a local must store it first.
std::string_view TFieldFilter::EntryOfField(std::string_view field) noexcept
{
    std::string_view entry = field;
    if (!field.empty() && field.front() == FieldQuote) {
        // A lone quote gives closing 0 and stays the entry, to be refused; without the test for 0,
        // closing - 1 would wrap and the field would pass as blank.
        const std::size_t closing = field.find_last_of(FieldQuote);
        // Past the closing quote only blanks may stand; else the whole field
        // is what was given, and refused.
        if (closing > 0 && TrimEntry(field.substr(closing + 1)).empty()) entry = field.substr(1, closing - 1);
    }
    return TrimEntry(entry);
}

void TFieldFilter::EndShortLine(std::uint32_t fields, bool blank)
{
    if (blank) return;
    std::string message = "the line has only ";
    message += TDecimalText(fields).View();
    message += fields == 1 ? " field" : " fields";
    Refuse(message);
}

bool TFieldFilter::RefusedForLength(std::string_view field)
{
    const bool padded = field.size() <= LongestPaddedText;
    if (padded && EntryOfField(field).size() <= LongestEntryText) return false;
    const TLongText measure(padded ? EntryOfField(field) : field);
    // Only a field over LongestPaddedText can be blank here: a shorter blank one has an empty
    // entry and returned above.
    if (!measure.IsBlank()) Refuse(TooLongEntryMessage(measure, FRules));
    return true;
}

bool TFieldFilter::ConvertFieldEntry(std::string_view entry, char* out, std::size_t& size)
{
    switch (AnswerEntry(entry, FRules, FCommonRoute, out, size, FMessage)) {
    case TEntryAnswer::Converted:
        if (FWeekOrdinalsHoldDelimiter && std::memchr(out, FSelection.Delimiter, size) != nullptr) [[unlikely]] {
            Refuse(Quoted(entry) + " gives " + Quoted({out, size}) + ", which holds the delimiter " +
                   Quoted({&FSelection.Delimiter, 1}) + ": add --iso, or choose another delimiter");
            return false;
        }
        return true;
    case TEntryAnswer::Kept: return false;
    case TEntryAnswer::Refused: break;
    }
    Refuse(FMessage);
    return false;
}

void TFieldFilter::PutWithFieldConverted(std::string_view text, std::string_view field)
{
    const std::string_view entry = EntryOfField(field);
    // Needs entry to point into text, even when it is empty.
    const auto before = static_cast<std::size_t>(entry.data() - text.data());
    char* const out = FOutput.Reserve(text.size() + ResultCapacity);
    std::memcpy(out, text.data(), before);
    std::size_t size = 0;
    if (!ConvertFieldEntry(entry, out + before, size)) {
        // Nothing was committed, so what was copied into the reserved room does not count and text
        // goes out whole.
        FOutput.Put(text);
        return;
    }
    const std::string_view after = text.substr(before + entry.size());
    std::memcpy(out + before + size, after.data(), after.size());
    FOutput.Commit(before + size + after.size());
}

TSplicedRuns TFieldFilter::ConsumeFieldOfLine(const char* const line, const std::size_t length,
                                              const TFieldPlace place, TSplicedRuns runs)
{
    if (place.Fields < FSelection.Field) {
        EndShortLine(place.Fields, WithoutLineEnd({line, length}).empty());
        return runs;
    }
    std::string_view field(line + place.Start, place.End - place.Start);
    // Only the line's last field can hold the line end's CR; a CR before a delimiter stays in the
    // field.
    if (place.End == length) field = WithoutLineEnd(field);
    if (RefusedForLength(field)) return runs;
    const std::string_view entry = EntryOfField(field);
    char* const out = FSplice.RunUpTo(runs, entry.data());
    std::size_t size = 0;
    // Without Advance the entry's own bytes stay in the run and are written unchanged.
    if (ConvertFieldEntry(entry, out, size)) TSplice::Advance(runs, entry, out + size);
    return runs;
}

TFieldPlace TFieldFilter::FindField(const char* const line, const std::size_t length) const noexcept
{
    // A scanner of its own, as FScanner keeps the state of the streamed line.
    TFieldScanner scanner(FSelection.Delimiter);
    const char* const lineEnd = line + length;
    TFieldPlace place;
    const char* fieldEnd = scanner.FindFieldEnd(line, lineEnd);
    // For field 2 of "a,b,c" the first end is 1, so Start becomes 2 and End 3; for field 4 the
    // loop stops at the line's end with Fields 3.
    for (; place.Fields < FSelection.Field && fieldEnd != lineEnd; ++place.Fields) {
        scanner.StartField();
        place.Start = static_cast<std::size_t>(fieldEnd + 1 - line);
        fieldEnd = scanner.FindFieldEnd(fieldEnd + 1, lineEnd);
    }
    place.End = static_cast<std::size_t>(fieldEnd - line);
    return place;
}

void TFieldFilter::Refuse(std::string_view message)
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
