#include "cli/VtDate.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "cli/streams/BufferedOutput.h"
#include "cli/streams/ByteOrderMark.h"
#include "cli/forms/EntryText.h"
#include "cli/modes/FieldFilter.h"
#include "cli/modes/LineFilter.h"
#include "cli/modes/TextFilter.h"
#include "cli/OptionModes.h"
#include "cli/Options.h"
#include "date/Countdown.h"
#include "date/DateTime.h"
#include "date/DayNumber.h"
#include "base/Exceptions.h"

namespace {

void PutError(TBufferedOutput& errors, std::string_view message)
{
    errors.Put("vtdate: ");
    errors.Put(message);
    errors.Put('\n');
}

// The label's count of days to 2000/01/01, as the window computes it.
std::string CountdownTextOfToday(const TClock& clock)
{
    const std::int32_t today = ToDayStamp(TodaysDate(clock)).DayNumber;
    return CountdownText(CountdownTargetDayNumber - today);
}

// The year of today's date; none when the clock gives no date of the
// calendar (a failed read gives none at all).
std::optional<int> YearOfToday(const TClock& clock)
{
    const TLocalDate today = clock.Today();
    if (!daynumber::IsValidDate(today.Year, today.Month, today.Day)) return std::nullopt;
    return today.Year;
}

// Each entry in its own line; a refused one gives no line, only its message.
bool ConvertArguments(const TOptions& options, const TEntryRules& rules, TBufferedOutput& output,
                      TBufferedOutput& errors)
{
    bool allConverted = true;
    std::string message;
    for (const std::string_view argument : options.Entries) {
        char* const result = output.Reserve(ResultCapacity + 1);
        std::size_t size = 0;
        switch (AnswerEntry(TrimEntry(argument), rules, CommonRouteOf(rules), result, size, message)) {
        case TEntryAnswer::Converted:
            result[size] = '\n';
            output.Commit(size + 1);
            break;
        case TEntryAnswer::Kept:  // the entry as given
            output.Put(argument);
            output.Put('\n');
            break;
        case TEntryAnswer::Refused:
            allConverted = false;
            PutError(errors, message);
            break;
        }
    }
    return allConverted;
}

int Run(std::span<const std::string_view> arguments, const TStandardStreams& streams, const TClock& clock,
        TBufferedOutput& output, TBufferedOutput& errors)
{
    TOptions options;
    std::string usageError;
    if (!ParseOptions(arguments, options, usageError)) {
        PutError(errors, usageError);
        return ExitUsage;
    }
    if (options.Help) {
        output.Put(HelpText());
        return ExitConverted;
    }
    if (options.Version) {
        output.Put("vtdate " VT_VERSION "\n");
        return ExitConverted;
    }

    const TMode mode = ModeOf(options);
    if (mode == TMode::Countdown) {
        try {
            output.Put(CountdownTextOfToday(clock));
            output.Put('\n');
            return ExitConverted;
        } catch (const EConvertError& error) {
            PutError(errors, error.Message());
            return ExitRefused;
        }
    }

    // The clock is read only when no --year stands for it, and JD Edwards
    // dates, whose years are written whole, need none.
    const bool needsToday = !options.Year && !options.Rules.Jde;
    const TEntryRules rules = RulesOfRun(options, needsToday ? YearOfToday(clock) : std::optional<int>());
    bool allConverted = true;
    if (mode == TMode::Entries) {
        allConverted = ConvertArguments(options, rules, output, errors);
    } else {
        TInputPastByteOrderMark input(streams.Input, output);
        try {
            if (mode == TMode::Text) {
                RunTextFilter(input, output, rules);
            } else {
                allConverted = mode == TMode::Field
                    ? RunFieldFilter(input, output, errors, rules, {options.Field, options.Delimiter, options.Header})
                    : RunFilter(input, output, errors, rules);
            }
        } catch (const EStreamError& error) {
            PutError(errors, "cannot read standard input: " + error.Message());
            allConverted = false;
        }
    }
    return allConverted ? ExitConverted : ExitRefused;
}

}  // namespace

int RunVtDate(std::span<const std::string_view> arguments, const TStandardStreams& streams, const TClock& clock)
{
    TBufferedOutput output(streams.Output);
    // Messages are few: a small block of their own, handed out at the end.
    TBufferedOutput errors(streams.Errors, 4096);
    int exitCode = Run(arguments, streams, clock, output, errors);
    if (!output.Flush()) {
        std::string message = "cannot write to standard output";
        if (!output.Failure().empty()) message += ": " + output.Failure();
        PutError(errors, message);
        if (exitCode == ExitConverted) exitCode = ExitRefused;
    }
    errors.Flush();
    return exitCode;
}
