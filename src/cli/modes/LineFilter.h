// vtdate as a filter: one entry per input line, one output line per input
// line. A refused line gives an empty output line, so that output line N
// always answers input line N, and its message goes to the errors.
#pragma once

#include "cli/streams/BufferedOutput.h"
#include "cli/streams/ByteStreams.h"
#include "cli/forms/EntryForms.h"

// True when every line converted. Stops at the first output that cannot be
// written; throws EStreamError when the input cannot be read, after the
// lines before have gone to the output.
bool RunFilter(TByteSource& input, TBufferedOutput& output, TBufferedOutput& errors, const TEntryRules& rules);
