/*
 * Turns an input into answers line by line, with the route worked out once from the rules and used
 * for each entry. A converted result is built in the output's own room, while blank and kept lines
 * are put there as text. A refusal leaves its reason in the message, which goes to the errors with
 * the line's number.
 */
#include "cli/modes/LineFilter.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "cli/forms/EntryText.h"
#include "cli/modes/LineReader.h"
#include "date/DecimalText.h"

bool RunFilter(TByteSource& input, TBufferedOutput& output, TBufferedOutput& errors, const TEntryRules& rules)
{
    TLineReader lines(input);
    const TCommonRoute route = CommonRouteOf(rules);
    TLine line;
    bool allConverted = true;
    std::string message;
    // The output is checked before the next line is read, so a failed one takes no more input. The
    // count stands in the loop's header, so that a continue advances it too.
    for (std::uint64_t lineNumber = 1; !output.Failed() && lines.Next(line); ++lineNumber) {
        // The result goes straight into the output, its LF after it.
        char* const result = output.Reserve(ResultCapacity + 1);
        std::size_t size = 0;
        if (line.TooLong != nullptr) {
            if (line.TooLong->IsBlank()) {  // blanks only: a blank line
                output.Put('\n');
                continue;
            }
            message = TooLongEntryMessage(*line.TooLong, rules);
        } else {
            switch (AnswerEntry(TrimEntry(line.Text), rules, route, result, size, message)) {
            case TEntryAnswer::Converted:
                result[size] = '\n';
                output.Commit(size + 1);
                continue;
            case TEntryAnswer::Kept:  // the line as it was, its CR and blanks too
                output.Put(line.Text);
                output.Put('\n');
                continue;
            case TEntryAnswer::Refused: break;
            }
        }
        // Only refused lines get here, too long ones among them; blank and kept lines leave the
        // result true.
        allConverted = false;
        errors.Put("vtdate: line ");
        errors.Put(TDecimalText(static_cast<std::int64_t>(lineNumber)).View());
        errors.Put(": ");
        errors.Put(message);
        errors.Put('\n');
        output.Put('\n');
    }
    return allConverted;
}
