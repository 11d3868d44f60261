// The whole of vtdate behind its entry point: arguments in, exit code out,
// over the standard streams and the clock it is given.
#pragma once

#include <span>
#include <string_view>

#include "cli/streams/ByteStreams.h"
#include "date/Clock.h"

enum TExitCode : int {
    ExitConverted = 0,  // every entry converted
    ExitRefused = 1,    // an entry was refused, or the output could not be written
    ExitUsage = 2,      // an unknown option or a bad --year
};

// arguments: those after the program name, UTF-8.
int RunVtDate(std::span<const std::string_view> arguments, const TStandardStreams& streams, const TClock& clock);
