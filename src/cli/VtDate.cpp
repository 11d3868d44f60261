#include "VtDate.h"

#include <cstdint>
#include <string>

#include "BufferedOutput.h"
#include "Entry.h"
#include "Filter.h"
#include "Options.h"
#include "date/Countdown.h"
#include "date/DateTime.h"
#include "base/Exceptions.h"

namespace {

void PutError(TBufferedOutput& errors, std::string_view message)
{
    errors.Put("vtdate: ");
    errors.Put(message);
    errors.Put('\n');
}

// The label's count of days to 2000/01/01, as the window computes it.
std::string CountdownTextOfToday(const TClock& clock, int currentYear)
{
    const std::int32_t target = ToDayStamp(ReadDateText("2000/1/1", currentYear)).DayNumber;
    const std::int32_t today = ToDayStamp(TodaysDate(clock)).DayNumber;
    return CountdownText(target - today);
}

// Each entry in its own line; a refused one gives no line, only its message.
bool ConvertArguments(const TOptions& options, const TConversionOptions& conversion, TBufferedOutput& output,
                      TBufferedOutput& errors)
{
    bool allConverted = true;
    for (const std::string_view argument : options.Entries) {
        const TEntryOutcome outcome(TrimEntry(argument), conversion);
        if (outcome.Succeeded()) {
            output.Put(outcome.Text());
            output.Put('\n');
        } else {
            allConverted = false;
            PutError(errors, outcome.Message());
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

    const int currentYear = options.Year.value_or(clock.Today().Year);
    const TConversionOptions conversion = ConversionOptionsOf(options, currentYear);
    bool allConverted = true;
    if (options.Countdown) {
        try {
            output.Put(CountdownTextOfToday(clock, currentYear));
            output.Put('\n');
        } catch (const EConvertError& error) {
            PutError(errors, error.Message());
            allConverted = false;
        }
    }
    if (!options.Entries.empty()) {
        allConverted = ConvertArguments(options, conversion, output, errors) && allConverted;
    } else if (!options.Countdown) {
        allConverted = RunFilter(streams.Input, output, errors, conversion) && allConverted;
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
        PutError(errors, "cannot write to standard output");
        if (exitCode == ExitConverted) exitCode = ExitRefused;
    }
    errors.Flush();
    return exitCode;
}
