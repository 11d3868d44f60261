// vtdate as a filter: one entry per input line, one output line per input
// line. A refused line gives an empty output line, so that output line N
// always answers input line N, and its message goes to the errors.
#pragma once

#include "BufferedOutput.h"
#include "ByteStreams.h"
#include "date/OrdinalConversion.h"

// True when every line converted.
bool RunFilter(TByteSource& input, TBufferedOutput& output, TBufferedOutput& errors,
               const TConversionOptions& options);
