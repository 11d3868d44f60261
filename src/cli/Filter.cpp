/*
 * Pulls lines from a TLineReader, trims and converts each, and sends the result to output or the
 * message to errors; a refusal does not stop the run. Neither buffer is flushed at the end, so the
 * last text may still wait in them on return.
 */
#include "Filter.h"

#include <cstdint>
#include <string_view>

#include "Entry.h"
#include "LineReader.h"
#include "date/DecimalText.h"

bool RunFilter(TByteSource& input, TBufferedOutput& output, TBufferedOutput& errors,
               const TConversionOptions& options)
{
    TLineReader lines(input);
    std::string_view line;
    std::uint64_t lineNumber = 0;
    bool allConverted = true;
    while (lines.Next(line)) {
        // Counted before the conversion, so messages number lines from 1.
        ++lineNumber;
        const TEntryOutcome outcome(TrimEntry(line), options);
        if (outcome.Succeeded()) {
            output.Put(outcome.Text());
        } else {
            allConverted = false;
            errors.Put("vtdate: line ");
            errors.Put(TDecimalText(static_cast<std::int64_t>(lineNumber)).View());
            errors.Put(": ");
            errors.Put(outcome.Message());
            errors.Put('\n');
        }
        output.Put('\n');
    }
    // Tells of conversions only; a failed write shows in the buffers' Failed().
    return allConverted;
}
