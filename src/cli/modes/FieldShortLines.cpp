// Field mode's fast loops: the lines that lie wholly in a block, written in
// runs (results/SplicedOutput.h). A short line is parted by the marks of one
// load of its first bytes; a longer one, or one with quotes, by the field
// scanner. A field that the common route converts as it stands converts
// in the loop; every other field takes one call to the rules.
#include <bit>
#include <cstring>

#include "cli/forms/CommonForms.h"
#include "cli/modes/FieldFilterParts.h"

const char* TFieldFilter::ConsumeLongerLines(const char* p, const char* const end)
{
    TSplicedRuns runs = FSplice.Start(p);
    const TCommonRoute route = FCommonRoute;
    for (;;) {
        const void* const found = std::memchr(p, '\n', static_cast<std::size_t>(end - p));
        if (found == nullptr) break;
        const auto length = static_cast<std::size_t>(static_cast<const char*>(found) - p);
        ++FLineNumber;
        const TFieldPlace place = FindField(p, length);
        // A field longer than an entry takes the rules' own refusal; a
        // short line's fields are all shorter.
        const std::size_t size = place.End - place.Start;
        if (place.Fields < FSelection.Field || size > LongestEntryText ||
            !ConvertCommonField(p + place.Start, size, route, runs)) {
            runs = ConsumeFieldOfLine(p, length, place, runs);
        }
        p += length + 1;
        // A short line after it goes back to the loop of short lines. The
        // bytes past the input are zeros (Run).
        if (LoadMaskOf(p, '\n') != 0) break;
    }
    FSplice.PutRunsUpTo(runs, p);
    return p;
}

const char* TFieldFilter::ConsumeShortLines(const char* p, const char* const end)
{
    TSplicedRuns runs = FSplice.Start(p);
    // The first quote from p on: a search of the block, not of each line.
    const char* quote = FindQuote(p, end);
    // What each line asks, in registers: the output's stores may alias
    // any member. The line's number goes back before every call.
    const std::uint32_t fieldNumber = FSelection.Field;
    const TSoughtByte lineFeeds('\n');
    const TSoughtByte delimiters(FSelection.Delimiter);
    const TCommonRoute route = FCommonRoute;
    std::uint64_t lineNumber = FLineNumber;
    for (;;) {
        // The bytes past the input are zeros (Run): a line that ends in
        // the load ends in the input. A load with no LF holds the end of
        // the input or a longer line.
        const TByteLoad load(p);
        const std::uint32_t lineEnds = load.MaskOf(lineFeeds);
        if (lineEnds == 0) break;
        const std::size_t length = LowestMark(lineEnds);
        ++lineNumber;
        const char* const next = p + length + 1;
        if (quote < next) {
            FLineNumber = lineNumber;
            runs = ConsumeFieldOfLine(p, length, FindField(p, length), runs);
            quote = FindQuote(next, end);
        } else {
            // The line's delimiters and LF, and those of lines after it,
            // which its fields do not reach.
            const TFieldPlace place = PlaceInMarks(load.MaskOf(delimiters) | lineEnds, length, fieldNumber);
            if (place.Fields < fieldNumber ||
                !ConvertCommonField(p + place.Start, place.End - place.Start, route, runs)) {
                FLineNumber = lineNumber;
                runs = ConsumeFieldOfLine(p, length, place, runs);
            }
        }
        p = next;
    }
    FLineNumber = lineNumber;
    FSplice.PutRunsUpTo(runs, p);
    return p;
}

const char* TFieldFilter::FindQuote(const char* const p, const char* const end) noexcept
{
    const void* const quote = std::memchr(p, FieldQuote, static_cast<std::size_t>(end - p));
    return quote == nullptr ? end : static_cast<const char*>(quote);
}

bool TFieldFilter::ConvertCommonField(const char* const field, const std::size_t size, const TCommonRoute& route,
                                      TSplicedRuns& runs)
{
    char* const out = FSplice.RunUpTo(runs, field);
    const std::size_t resultSize = ConvertCommonForms({field, size}, route, out);
    if (resultSize == 0) return false;
    TSplice::Advance(runs, {field, size}, out + resultSize);
    return true;
}
