// A line of field mode that crosses blocks, streamed piece by piece: only
// the field is held, so memory stays the same whatever the line's length.
#include <cstring>

#include "cli/modes/FieldFilterParts.h"

// Carries one line over any number of blocks as a small state machine: StartLine sets FPart, and
// Consume then calls the method for that part, which returns where it stopped. Bytes outside the
// field go out at once, while the field gathers in FHeld until its end is seen and EndField
// settles it. FScanner is reset only where a field starts, so its quote state lasts from one block
// to the next. At the input's end EndLineAtEndOfInput closes an open line; after a failed read
// PutHeldField writes what is still held.
void TFieldFilter::StartLine() noexcept
{
    FAtLineStart = false;
    ++FLineNumber;
    FFieldNumber = 1;
    FLineBytes = 0;
    FScanner.StartField();
    if (FSelection.Header && FLineNumber == 1) {
        FPart = TPart::RestOfLine;
    } else if (FSelection.Field == 1) {
        StartHeldField();
    } else {
        FPart = TPart::BeforeField;
    }
}

void TFieldFilter::StartHeldField() noexcept
{
    FPart = TPart::Field;
    FHeldSize = 0;
    FFieldTooLong = false;
}

const char* TFieldFilter::ConsumeBeforeField(const char* const begin, const char* const end)
{
    const char* p = begin;
    for (;;) {
        const char* const found = FScanner.FindFieldEnd(p, end);
        // Noted before the test for the block's end, so that a first field split between blocks is
        // counted whole.
        NoteFirstFieldBytes({p, static_cast<std::size_t>(found - p)});
        if (found == end) {
            FOutput.Put({begin, static_cast<std::size_t>(end - begin)});
            return end;
        }
        const char* const next = found + 1;
        if (*found == '\n') {
            FOutput.Put({begin, static_cast<std::size_t>(next - begin)});
            EndShortLine(FFieldNumber, IsBlankLine());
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

void TFieldFilter::NoteFirstFieldBytes(std::string_view bytes) noexcept
{
    if (FFieldNumber != 1 || bytes.empty()) return;
    // A CR that ends one block with its LF in the next leaves FLineBytes 1 and a CR as first byte:
    // a blank line.
    if (FLineBytes == 0) FFirstLineByte = bytes.front();
    FLineBytes += bytes.size();
}

bool TFieldFilter::IsBlankLine() const noexcept
{
    return FFieldNumber == 1 && (FLineBytes == 0 || (FLineBytes == 1 && FFirstLineByte == '\r'));
}

const char* TFieldFilter::ConsumeField(const char* const begin, const char* const end)
{
    const char* const found = FScanner.FindFieldEnd(begin, end);
    Hold({begin, static_cast<std::size_t>(found - begin)});
    if (found == end) return end;
    // The delimiter or LF after the field belongs to the rest of the line.
    EndField(*found == '\n');
    FPart = TPart::RestOfLine;
    // The delimiter or LF is returned unread, so ConsumeRestOfLine writes it and, at an LF, marks
    // the next line's start.
    return found;
}

const char* TFieldFilter::ConsumeRestOfLine(const char* const begin, const char* const end)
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

void TFieldFilter::Hold(std::string_view bytes)
{
    if (FFieldTooLong) {
        FOutput.Put(bytes);
        MeasureLongField(bytes);
        return;
    }
    if (FHeldSize + bytes.size() <= FHeld.size()) {
        std::memcpy(FHeld.data() + FHeldSize, bytes.data(), bytes.size());
        FHeldSize += bytes.size();
        return;
    }
    FFieldTooLong = true;
    FLongField = TLongText();
    FCarriageReturnHeld = false;
    // The held bytes go out before the new ones, to keep the input's order; from here on FHeld is
    // not written again.
    FOutput.Put({FHeld.data(), FHeldSize});
    FOutput.Put(bytes);
    MeasureLongField({FHeld.data(), FHeldSize});
    MeasureLongField(bytes);
}

void TFieldFilter::MeasureLongField(std::string_view bytes) noexcept
{
    if (bytes.empty()) return;
    // After "ab\r" the CR waits; if "c" follows, it is added before "c", so the measure keeps the
    // order of the bytes.
    if (FCarriageReturnHeld) FLongField.Add("\r");
    FCarriageReturnHeld = bytes.back() == '\r';
    FLongField.Add(FCarriageReturnHeld ? bytes.substr(0, bytes.size() - 1) : bytes);
}

void TFieldFilter::EndField(bool endsLine)
{
    if (FFieldTooLong) {
        // Closed by a delimiter, the CR was the field's own after all.
        if (FCarriageReturnHeld && !endsLine) FLongField.Add("\r");
        if (!FLongField.IsBlank()) Refuse(TooLongEntryMessage(FLongField, FRules));
        return;
    }
    const std::string_view held(FHeld.data(), FHeldSize);
    const std::string_view field = endsLine ? WithoutLineEnd(held) : held;
    if (RefusedForLength(field)) {
        // Writes held, not field, or the CR of the line end would be lost.
        FOutput.Put(held);
        return;
    }
    PutWithFieldConverted(held, field);
}

void TFieldFilter::PutHeldField()
{
    // A field too long has already gone out in Hold, and a second Put would double its start.
    if (!FAtLineStart && FPart == TPart::Field && !FFieldTooLong) FOutput.Put({FHeld.data(), FHeldSize});
}

void TFieldFilter::EndLineAtEndOfInput()
{
    switch (FPart) {
    case TPart::BeforeField: EndShortLine(FFieldNumber, IsBlankLine()); break;
    // The input's end closes the field as an LF would, so a last CR is left out of the entry but
    // still written.
    case TPart::Field: EndField(true); break;
    case TPart::RestOfLine: break;
    }
}
