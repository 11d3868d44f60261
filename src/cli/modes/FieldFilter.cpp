#include "cli/modes/FieldFilter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "cli/forms/EntryText.h"
#include "cli/forms/FixedDigits.h"
#include "cli/forms/SeparatedDates.h"
#include "cli/scan/BlockMarks.h"
#include "cli/modes/FieldScanner.h"
#include "cli/scan/ByteSearch.h"
#include "cli/results/ResultText.h"
#include "date/DecimalText.h"

namespace {

// A field is held with room for the CR of a CR LF after it, which is the
// line's end and not the field's.
constexpr std::size_t HeldFieldRoom = LongestPaddedText + 1;
// Runs of unchanged bytes up to this long are copied in one piece of this
// size.
constexpr std::size_t RunCopySize = 32;
// FCommonRouteSeparator when the rules convert YYYY-DDD other than plainly.
constexpr char NoCommonRoute = 0;
// The field of a loop that reads it from the selection, for any number.
constexpr std::uint32_t AnyField = 0;
// What a block holds past its bytes: room for the reads and copies of a
// fixed size that start in it.
constexpr std::size_t BlockSlack = std::max(RunCopySize, LoadSize);
// The output taken at once for the lines of a block: room for the runs and
// results of many short lines.
constexpr std::size_t OutputRoom = 4096;
static_assert(OutputRoom >= RunCopySize + ResultCapacity);

// A field that the line's end closes, without the CR of a CR LF.
std::string_view WithoutLineEnd(std::string_view field) noexcept
{
    if (!field.empty() && field.back() == '\r') field.remove_suffix(1);
    return field;
}

// Where the entry stands in a field: inside its quotes, blanks around it
// left out. A field of blanks only has no entry.
[[gnu::always_inline]] inline std::string_view EntryOfField(std::string_view field) noexcept
{
    std::string_view entry = field;
    if (!field.empty() && field.front() == FieldQuote) {
        const std::size_t closing = field.find_last_of(FieldQuote);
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
        : FOutput(output), FErrors(errors), FRules(rules), FSelection(selection), FScanner(selection.Delimiter),
          FCommonRouteSeparator(ConvertsOrdinalDatesAtOnce(rules) ? DateSeparatorOf(rules) : NoCommonRoute)
    {
    }

    bool Run(TByteSource& input)
    {
        // Past the bytes read, room for a run's copy of a fixed size and a
        // window's read.
        const std::unique_ptr<char[]> block(new char[InputBlockSize + BlockSlack]);
        for (;;) {
            std::size_t read = 0;
            try {
                read = input.Read(block.get(), InputBlockSize);
            } catch (const EStreamError&) {
                // Every byte read before the error goes out first.
                PutHeldField();
                throw;
            }
            if (read == 0) break;
            // No LF past the input, where an earlier read may have left one.
            std::memset(block.get() + read, 0, BlockSlack);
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
        bool marked = false;  // the block's marks, found when first needed
        while (p < end) {
            if (FAtLineStart) {
                // Lines that lie wholly in the block are written in runs:
                // short ones parted by their window's marks, and from the
                // first longer one on, the rest by the block's. The others,
                // and the header, stream, piece by piece.
                if (!IsHeaderNext()) {
                    p = ConsumeShortLines(p, end);
                    if (p == end) break;
                    if (!marked) {
                        FMarks.Mark(p, end, FSelection.Delimiter);
                        marked = true;
                    }
                    p = ConsumeMarkedLines(p);
                    if (p == end) break;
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

    bool IsHeaderNext() const noexcept
    {
        return FSelection.Header && FLineNumber == 0;
    }

    // --- The rules of a line, the same for a whole line and a streamed one.

    // A line that ended before the field: a blank line (empty, or a CR only)
    // is no record and passes; any other is refused.
    [[gnu::noinline]] void EndShortLine(std::uint32_t fields, bool blank)
    {
        if (blank) return;
        std::string message = "the line has only ";
        message += TDecimalText(fields).View();
        message += fields == 1 ? " field" : " fields";
        Refuse(message);
    }

    // Whether a field (its line end left out) is too long to hold an entry,
    // with its blanks or between them (inside its quotes); such a field
    // stays as it was, and is named unless it is blank.
    [[gnu::noinline]] bool RefusedForLength(std::string_view field)
    {
        const bool padded = field.size() <= LongestPaddedText;
        if (padded && EntryOfField(field).size() <= LongestEntryText) return false;
        const TLongText measure(padded ? EntryOfField(field) : field);
        if (!measure.IsBlank()) Refuse(TooLongEntryMessage(measure, FRules));
        return true;
    }

    // An entry (EntryOfField's) converted into out, room for ResultCapacity
    // bytes, with the result's size; false when its field stays as it was:
    // blank, an entry that is kept, or one refused, which is named.
    bool ConvertFieldEntry(std::string_view entry, char* out, std::size_t& size)
    {
        if (entry.empty()) return false;  // blanks only, or "" or "  ": a blank date
        switch (AnswerEntry(entry, FRules, out, size, FMessage)) {
        case TEntryAnswer::Converted: return true;
        case TEntryAnswer::Kept: return false;
        case TEntryAnswer::Refused: break;
        }
        Refuse(FMessage);
        return false;
    }

    // text, with the entry of field (a part of text, at most LongestEntryText
    // bytes) converted in place; or unchanged when the field is blank or its
    // entry is refused. text: small enough to reserve in one piece.
    void PutWithFieldConverted(std::string_view text, std::string_view field)
    {
        const std::string_view entry = EntryOfField(field);
        const auto before = static_cast<std::size_t>(entry.data() - text.data());
        char* const out = FOutput.Reserve(text.size() + ResultCapacity);
        std::memcpy(out, text.data(), before);
        std::size_t size = 0;
        if (!ConvertFieldEntry(entry, out + before, size)) {
            FOutput.Put(text);
            return;
        }
        const std::string_view after = text.substr(before + entry.size());
        std::memcpy(out + before + size, after.data(), after.size());
        FOutput.Commit(before + size + after.size());
    }

    // --- Lines parted by the block's marks.

    // Where the lines of the marked block go: room taken in the output for
    // many lines at once, and the bytes of the block not yet written, which
    // go out in runs: from the end of one converted entry to the start of
    // the next, whatever lines lie between. The calls that are not inlined
    // take it and give it back by value, so that the loops keep it in
    // registers.
    struct TRunOutput {
        const char* Unwritten;
        char* Room;
        char* Next;  // in the room
        char* RoomEnd;
        // The last Next with room for a run of one copy and a result.
        char* LastShortRun;
    };

    void TakeRoom(TRunOutput& runs)
    {
        runs.Room = FOutput.Reserve(OutputRoom);
        runs.Next = runs.Room;
        runs.RoomEnd = runs.Room + OutputRoom;
        runs.LastShortRun = runs.RoomEnd - (RunCopySize + ResultCapacity);
    }

    void GiveBackRoom(const TRunOutput& runs) noexcept
    {
        FOutput.Commit(static_cast<std::size_t>(runs.Next - runs.Room));
    }

    // The runs up to stop written, the room given back.
    void PutRunsUpTo(const TRunOutput& runs, const char* const stop)
    {
        GiveBackRoom(runs);
        FOutput.Put({runs.Unwritten, static_cast<std::size_t>(stop - runs.Unwritten)});
    }

    // The lines from p, at a line's start in the marked block, that lie
    // wholly in it: where the first line without LF starts, everything
    // before it written. A function of its own, a hot loop, so that its
    // values stay in registers.
    [[gnu::noinline]] const char* ConsumeMarkedLines(const char* const p)
    {
        const char* const begin = FMarks.Begin();
        auto start = static_cast<std::size_t>(p - begin);  // of the line
        std::size_t word = start / TBlockMarks::WordBits;
        TBlockMarks::TWord lineEnds = FMarks.LineEndsOf(word) & ~TBlockMarks::TWord{0} << start % TBlockMarks::WordBits;
        TRunOutput runs{p, nullptr, nullptr, nullptr, nullptr};
        TakeRoom(runs);
        for (;;) {
            while (lineEnds == 0 && ++word < FMarks.Words()) lineEnds = FMarks.LineEndsOf(word);
            if (lineEnds == 0) break;
            const std::size_t lineEnd =
                word * TBlockMarks::WordBits + static_cast<std::size_t>(std::countr_zero(lineEnds));
            ConsumeMarkedLine(start, lineEnd - start, runs);
            lineEnds &= lineEnds - 1;
            start = lineEnd + 1;
        }
        PutRunsUpTo(runs, begin + start);
        return begin + start;
    }

    // The line at start (an offset in the marked block), its LF length bytes
    // after.
    [[gnu::always_inline]] void ConsumeMarkedLine(const std::size_t start, const std::size_t length, TRunOutput& runs)
    {
        const char* const line = FMarks.Begin() + start;
        ++FLineNumber;
        // The marks part at every delimiter, which a quote may hide.
        if (FMarks.QuoteFrom(start) < start + length) {
            runs = ConsumeFieldOfLine(line, length, FindQuotedField(line, length), runs);
            return;
        }
        const TFieldPlace place = FMarks.FindField(start, length, FSelection.Field);
        if (place.Fields < FSelection.Field || FCommonRouteSeparator == NoCommonRoute ||
            !ConvertOrdinalDateField(line + place.Start, place.End - place.Start,
                               resulttext::MonthDaySeparatorsOf(FCommonRouteSeparator), runs)) {
            runs = ConsumeFieldOfLine(line, length, place, runs);
        }
    }

    // --- Lines in the window's reach.

    // The lines from p whose LF lies in the window from their start, before
    // end: where the first other line starts, everything before it
    // written. Most lines of an export are such, and need no marks of the
    // block. Where plain dates convert, the first fields, which most exports
    // convert, have loops of their own that know the field's number.
    const char* ConsumeShortLines(const char* const p, const char* const end)
    {
        if (FCommonRouteSeparator != NoCommonRoute) {
            switch (FSelection.Field) {
            case 1: return ConsumeShortLinesOf<1>(p, end);
            case 2: return ConsumeShortLinesOf<2>(p, end);
            case 3: return ConsumeShortLinesOf<3>(p, end);
            default: break;
            }
        }
        return ConsumeShortLinesOf<AnyField>(p, end);
    }

    // ConsumeShortLines for field FixedField, or for the selection's field
    // when it is AnyField.
    template <std::uint32_t FixedField>
    [[gnu::noinline]] const char* ConsumeShortLinesOf(const char* p, const char* const end)
    {
        TRunOutput runs{p, nullptr, nullptr, nullptr, nullptr};
        TakeRoom(runs);
        // The first quote from p on: a search of the block, not of each line.
        const char* quote = FindQuote(p, end);
        // What each line asks, in registers: the output's stores may alias
        // any member. The line's number goes back before every call.
        const std::uint32_t fieldNumber = FixedField != AnyField ? FixedField : FSelection.Field;
        const TSoughtByte lineFeeds('\n');
        const TSoughtByte delimiters(FSelection.Delimiter);
        const bool plainDates = FixedField != AnyField || FCommonRouteSeparator != NoCommonRoute;
        const resulttext::TMonthDaySeparators plainSeparators = resulttext::MonthDaySeparatorsOf(FCommonRouteSeparator);
        std::uint64_t lineNumber = FLineNumber;
        for (;;) {
            // The bytes past the input are zeros (Run): a line that ends in
            // the window ends in the input. A window with no LF holds the
            // end of the input or a longer line.
            const TByteLoad window(p);
            const std::uint32_t lineEnds = window.MaskOf(lineFeeds);
            if (lineEnds == 0) break;
            const std::size_t length = LowestMark(lineEnds);
            ++lineNumber;
            const char* const next = p + length + 1;
            if (quote < next) {
                FLineNumber = lineNumber;
                runs = ConsumeFieldOfLine(p, length, FindQuotedField(p, length), runs);
                quote = FindQuote(next, end);
            } else {
                // The line's delimiters and LF, and those of lines after it,
                // which its fields do not reach.
                const TFieldPlace place = PlaceInMarks(window.MaskOf(delimiters) | lineEnds, length, fieldNumber);
                if (place.Fields < fieldNumber || !plainDates ||
                    !ConvertOrdinalDateField(p + place.Start, place.End - place.Start, plainSeparators, runs)) {
                    FLineNumber = lineNumber;
                    runs = ConsumeFieldOfLine(p, length, place, runs);
                }
            }
            p = next;
        }
        FLineNumber = lineNumber;
        PutRunsUpTo(runs, p);
        return p;
    }

    // The first quote in [p, end), or end.
    static const char* FindQuote(const char* const p, const char* const end) noexcept
    {
        const void* const quote = std::memchr(p, FieldQuote, static_cast<std::size_t>(end - p));
        return quote == nullptr ? end : static_cast<const char*>(quote);
    }

    // --- The line itself, wherever it was parted.

    // A field of YYYY-DDD alone, as most hold, converted at once behind its
    // run: its eight bytes are the date, with no blank, quote or CR to look
    // for. False, with nothing kept, for any other field. Only this is
    // inlined into the loops; every rule of a field takes a call.
    // separators: FCommonRouteSeparator's, which the loops keep at hand; it is not
    // NoCommonRoute.
    [[gnu::always_inline]] bool ConvertOrdinalDateField(const char* const field, const std::size_t size,
                                                  const resulttext::TMonthDaySeparators separators, TRunOutput& runs)
    {
        if (size != separateddates::OrdinalDateLength) return false;
        char* const out = RunUpTo(runs, field);
        const std::size_t resultSize = separateddates::ConvertOrdinalDate(field, separators, out);
        if (resultSize == 0) return false;
        Advance(runs, {field, size}, out + resultSize);
        return true;
    }

    // The line at line, its LF length bytes after, whose field stands at
    // place: every rule of a field. The runs, given back.
    [[gnu::noinline]] TRunOutput ConsumeFieldOfLine(const char* const line, const std::size_t length,
                                                    const TFieldPlace place, TRunOutput runs)
    {
        if (place.Fields < FSelection.Field) {
            EndShortLine(place.Fields, WithoutLineEnd({line, length}).empty());
            return runs;
        }
        std::string_view field(line + place.Start, place.End - place.Start);
        if (place.End == length) field = WithoutLineEnd(field);
        if (RefusedForLength(field)) return runs;
        const std::string_view entry = EntryOfField(field);
        char* const out = RunUpTo(runs, entry.data());
        std::size_t size = 0;
        if (ConvertFieldEntry(entry, out, size)) Advance(runs, entry, out + size);
        return runs;
    }

    // The run up to entry (in the block) copied into the room, which then
    // has ResultCapacity bytes after it: where the entry's result goes.
    [[gnu::always_inline]] char* RunUpTo(TRunOutput& runs, const char* const entry)
    {
        const auto before = static_cast<std::size_t>(entry - runs.Unwritten);
        if (before > RunCopySize || runs.Next > runs.LastShortRun) {
            runs = LongRunUpTo(runs, entry);
            // The run went out on its own, or into the room.
            return runs.Next + (entry - runs.Unwritten);
        }
        // One copy of a fixed size, which the block has room for past its
        // end (Run); what lies past the run is written over.
        std::memcpy(runs.Next, runs.Unwritten, RunCopySize);
        return runs.Next + before;
    }

    // RunUpTo for a run longer than one copy, or a room near its end: the
    // runs given back.
    [[gnu::noinline]] TRunOutput LongRunUpTo(TRunOutput runs, const char* const entry)
    {
        const auto before = static_cast<std::size_t>(entry - runs.Unwritten);
        if (before + ResultCapacity > OutputRoom) {
            // A run longer than the room: out on its own.
            PutRunsUpTo(runs, entry);
            TakeRoom(runs);
            runs.Unwritten = entry;
            return runs;
        }
        if (runs.RoomEnd - runs.Next < static_cast<std::ptrdiff_t>(std::max(before, RunCopySize) + ResultCapacity)) {
            GiveBackRoom(runs);
            TakeRoom(runs);
        }
        std::memcpy(runs.Next, runs.Unwritten, std::max(before, RunCopySize));
        return runs;
    }

    // The entry's result, copied behind its run, ends at resultEnd: the
    // next run starts after the entry.
    [[gnu::always_inline]] static void Advance(TRunOutput& runs, std::string_view entry, char* const resultEnd) noexcept
    {
        runs.Next = resultEnd;
        runs.Unwritten = entry.data() + entry.size();
    }

    // FindField for a line with quotes, its LF length bytes after line.
    [[gnu::noinline]] TFieldPlace FindQuotedField(const char* const line, const std::size_t length) const noexcept
    {
        TFieldScanner scanner(FSelection.Delimiter);
        const char* const lineEnd = line + length;
        TFieldPlace place;
        const char* fieldEnd = scanner.FindFieldEnd(line, lineEnd);
        for (; place.Fields < FSelection.Field && fieldEnd != lineEnd; ++place.Fields) {
            scanner.StartField();
            place.Start = static_cast<std::size_t>(fieldEnd + 1 - line);
            fieldEnd = scanner.FindFieldEnd(fieldEnd + 1, lineEnd);
        }
        place.End = static_cast<std::size_t>(fieldEnd - line);
        return place;
    }

    // --- A line streamed, piece by piece.

    void StartLine() noexcept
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

    void StartHeldField() noexcept
    {
        FPart = TPart::Field;
        FHeldSize = 0;
        FFieldTooLong = false;
    }

    const char* ConsumeBeforeField(const char* const begin, const char* const end)
    {
        const char* p = begin;
        for (;;) {
            const char* const found = FScanner.FindFieldEnd(p, end);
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

    // A line is blank when its first field, all it has, holds nothing or a
    // CR alone: enough is kept of it to tell.
    void NoteFirstFieldBytes(std::string_view bytes) noexcept
    {
        if (FFieldNumber != 1 || bytes.empty()) return;
        if (FLineBytes == 0) FFirstLineByte = bytes.front();
        FLineBytes += bytes.size();
    }

    bool IsBlankLine() const noexcept
    {
        return FFieldNumber == 1 && (FLineBytes == 0 || (FLineBytes == 1 && FFirstLineByte == '\r'));
    }

    const char* ConsumeField(const char* const begin, const char* const end)
    {
        const char* const found = FScanner.FindFieldEnd(begin, end);
        Hold({begin, static_cast<std::size_t>(found - begin)});
        if (found == end) return end;
        // The delimiter or LF after the field belongs to the rest of the line.
        EndField(*found == '\n');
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

    // A field longer than is read around an entry is not kept: what is held
    // goes out, and so does the rest as it streams past, measured for the
    // message.
    void Hold(std::string_view bytes)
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
        FOutput.Put({FHeld.data(), FHeldSize});
        FOutput.Put(bytes);
        MeasureLongField({FHeld.data(), FHeldSize});
        MeasureLongField(bytes);
    }

    // A CR at the end of the bytes may be the line end's, which is not the
    // field's: it is measured once the next bytes show it is not.
    void MeasureLongField(std::string_view bytes) noexcept
    {
        if (bytes.empty()) return;
        if (FCarriageReturnHeld) FLongField.Add("\r");
        FCarriageReturnHeld = bytes.back() == '\r';
        FLongField.Add(FCarriageReturnHeld ? bytes.substr(0, bytes.size() - 1) : bytes);
    }

    // endsLine: the line's end (or the input's) closes the field.
    void EndField(bool endsLine)
    {
        if (FFieldTooLong) {
            if (FCarriageReturnHeld && !endsLine) FLongField.Add("\r");
            if (!FLongField.IsBlank()) Refuse(TooLongEntryMessage(FLongField, FRules));
            return;
        }
        const std::string_view held(FHeld.data(), FHeldSize);
        const std::string_view field = endsLine ? WithoutLineEnd(held) : held;
        if (RefusedForLength(field)) {
            FOutput.Put(held);
            return;
        }
        PutWithFieldConverted(held, field);
    }

    // The field held when the input failed, as it was.
    void PutHeldField()
    {
        if (!FAtLineStart && FPart == TPart::Field && !FFieldTooLong) FOutput.Put({FHeld.data(), FHeldSize});
    }

    void EndLineAtEndOfInput()
    {
        switch (FPart) {
        case TPart::BeforeField: EndShortLine(FFieldNumber, IsBlankLine()); break;
        case TPart::Field: EndField(true); break;
        case TPart::RestOfLine: break;
        }
    }

    [[gnu::noinline]] void Refuse(std::string_view message)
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
    // The separator of a plain YYYY-DDD's result, or NoCommonRoute when the
    // rules convert it otherwise: the rules' own, asked once.
    const char FCommonRouteSeparator;
    TBlockMarks FMarks;

    TPart FPart = TPart::BeforeField;
    bool FAtLineStart = true;
    std::uint64_t FLineNumber = 0;
    std::uint32_t FFieldNumber = 1;
    // Of a line streamed before its field: the bytes of its first field.
    std::uint64_t FLineBytes = 0;
    char FFirstLineByte = 0;
    // The field being read: no more than is read around an entry.
    std::array<char, HeldFieldRoom> FHeld{};
    std::size_t FHeldSize = 0;
    bool FFieldTooLong = false;
    // Of a field too long to hold, streamed through: its measure, and
    // whether its last byte so far is a CR, not yet measured.
    TLongText FLongField;
    bool FCarriageReturnHeld = false;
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
