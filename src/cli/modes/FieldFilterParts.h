// The field filter's own parts, each in a file of its own:
//  - FieldFilter.cpp: the run over the input's blocks, which hands each
//    line to the fast loop or to the streamed line;
//  - FieldShortLines.cpp: the fast loop over the lines that lie wholly in a
//    block, parted by the marks of their first bytes or of the block's;
//  - FieldStreamedLine.cpp: a line that crosses blocks, piece by piece;
//  - FieldRules.cpp: the rules of a field and of a line, the same for both
//    ways, and the messages that name them.
// The results are spliced into the line's own bytes (results/SplicedOutput.h).
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "cli/forms/EntryText.h"
#include "cli/modes/FieldFilter.h"
#include "cli/modes/FieldScanner.h"
#include "cli/results/ResultText.h"
#include "cli/results/SplicedOutput.h"
#include "cli/scan/ByteSearch.h"

class TFieldFilter {
public:
    TFieldFilter(TBufferedOutput& output, TBufferedOutput& errors, const TEntryRules& rules,
                 const TFieldSelection& selection)
        : FOutput(output), FErrors(errors), FRules(rules), FSelection(selection), FScanner(selection.Delimiter),
          FWeekOrdinalsHoldDelimiter(ResultsHolding(selection.Delimiter, rules) == TResultsHolding::WeekOrdinalDates),
          FCommonRoute(FieldRouteOf(rules, FWeekOrdinalsHoldDelimiter)),
          FSplice(output)
    {
    }

    // True when every field converted.
    bool Run(TByteSource& input);

private:
    // A field is held with room for the CR of a CR LF after it, which is
    // the line's end and not the field's.
    static constexpr std::size_t HeldFieldRoom = LongestPaddedText + 1;
    // The rules' common route; a week date whose result would hold the
    // delimiter takes the general path, where its field is refused.
    static TCommonRoute FieldRouteOf(const TEntryRules& rules, bool weekOrdinalsHoldDelimiter) noexcept
    {
        TCommonRoute route = CommonRouteOf(rules);
        if (weekOrdinalsHoldDelimiter) route.WeekDates = route.WeekDatesToCalendar = false;
        return route;
    }
    // Runs between the fields of short lines are copied in one piece of this
    // size.
    static constexpr std::size_t RunCopySize = 32;
    using TSplice = TSplicedOutput<RunCopySize>;
    // What a block holds past its bytes: room for the reads and copies of a
    // fixed size that start in it.
    static constexpr std::size_t BlockSlack = std::max(RunCopySize, LoadSize);

    enum class TPart {
        BeforeField,  // the fields before the one converted, streamed through
        Field,        // the field, held
        RestOfLine,   // streamed through to the LF
    };

    // --- The run over the blocks (FieldFilter.cpp).

    void Consume(const char* p, const char* const end);
    bool IsHeaderNext() const noexcept;

    // --- The rules of a field and of a line (FieldRules.cpp).

    // A field that the line's end closes, without the CR of a CR LF.
    static std::string_view WithoutLineEnd(std::string_view field) noexcept
    {
        if (!field.empty() && field.back() == '\r') field.remove_suffix(1);
        return field;
    }

    // Where the entry stands in a field: inside its quotes, blanks around it
    // left out. A field of blanks only has no entry.
    static std::string_view EntryOfField(std::string_view field) noexcept;

    // A line that ended before the field: a blank line (empty, or a CR only)
    // is no record and passes; any other is refused.
    [[gnu::noinline]] void EndShortLine(std::uint32_t fields, bool blank);

    // Whether a field (its line end left out) is too long to hold an entry,
    // with its blanks or between them (inside its quotes); such a field
    // stays as it was, and is named unless it is blank.
    [[gnu::noinline]] bool RefusedForLength(std::string_view field);

    // An entry (EntryOfField's) converted into out, room for ResultCapacity
    // bytes, with the result's size; false when its field stays as it was:
    // blank, an entry that is kept, or one refused, which is named.
    bool ConvertFieldEntry(std::string_view entry, char* out, std::size_t& size);

    // text, with the entry of field (a part of text) converted in place; or
    // unchanged when the field is blank or its entry is refused. text: small
    // enough to reserve in one piece.
    void PutWithFieldConverted(std::string_view text, std::string_view field);

    // The line at line, its LF length bytes after, whose field stands at
    // place: every rule of a field. The runs, given back.
    [[gnu::noinline]] TSplicedRuns ConsumeFieldOfLine(const char* const line, const std::size_t length,
                                                      const TFieldPlace place, TSplicedRuns runs);

    // The field's place in a line, quotes and all, its LF length bytes after
    // line: the field scanner's, the one finder of a field but for the
    // marks of a short line's first bytes.
    [[gnu::noinline]] TFieldPlace FindField(const char* const line, const std::size_t length) const noexcept;

    [[gnu::noinline]] void Refuse(std::string_view message);

    // --- Lines that lie wholly in a block (FieldShortLines.cpp).

    // The lines from p whose LF lies in the load of their first bytes,
    // before end: where the first other line starts, everything before it
    // written. Most lines of an export are such. A hot loop in a function
    // of its own, so that what each line asks stays in registers. (Loops of
    // their own for fields 1 to 3, which knew the field's number, saved 13
    // instructions a CSV line but no time that five runs could tell: 0.99x
    // [0.98, 1.03] without them. They are gone.)
    [[gnu::noinline]] const char* ConsumeShortLines(const char* p, const char* const end);

    // The lines from p, at a line's start, whose LF lies in the block but
    // past the load of their first bytes, up to the next short line: where
    // it or the first line without LF starts (p for none), everything
    // before it written.
    [[gnu::noinline]] const char* ConsumeLongerLines(const char* p, const char* const end);

    // A field that the common route converts, as it stands (no blanks, no
    // quotes), converted at once behind its run; false, with nothing kept,
    // for any other field.
    [[gnu::always_inline]] inline bool ConvertCommonField(const char* const field, const std::size_t size,
                                                          const TCommonRoute& route, TSplicedRuns& runs);

    // The first quote in [p, end), or end.
    static const char* FindQuote(const char* const p, const char* const end) noexcept;

    // --- A line that crosses blocks, streamed piece by piece
    // (FieldStreamedLine.cpp).

    void StartLine() noexcept;
    void StartHeldField() noexcept;
    const char* ConsumeBeforeField(const char* const begin, const char* const end);
    // A line is blank when its first field, all it has, holds nothing or a
    // CR alone: enough is kept of it to tell.
    void NoteFirstFieldBytes(std::string_view bytes) noexcept;
    bool IsBlankLine() const noexcept;
    const char* ConsumeField(const char* const begin, const char* const end);
    const char* ConsumeRestOfLine(const char* const begin, const char* const end);
    // A field longer than is read around an entry is not kept: what is held
    // goes out, and so does the rest as it streams past, measured for the
    // message.
    void Hold(std::string_view bytes);
    // A CR at the end of the bytes may be the line end's, which is not the
    // field's: it is measured once the next bytes show it is not.
    void MeasureLongField(std::string_view bytes) noexcept;
    // endsLine: the line's end (or the input's) closes the field.
    void EndField(bool endsLine);
    // The field held when the input failed, as it was.
    void PutHeldField();
    void EndLineAtEndOfInput();

    TBufferedOutput& FOutput;  // borrowed, as the rest: the run's own
    TBufferedOutput& FErrors;
    const TEntryRules& FRules;
    const TFieldSelection& FSelection;
    TFieldScanner FScanner;
    // What the common route takes, the rules' own, asked once.
    // --to ordinal with '/' as the delimiter: a week date's YYYY/DDD would
    // part the line anew, so its field is refused.
    const bool FWeekOrdinalsHoldDelimiter;
    const TCommonRoute FCommonRoute;
    TSplice FSplice;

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
