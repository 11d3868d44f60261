// vtdate --in-text: the dates that stand in each line converted where they
// stand, every other byte written as it was. Lines of any length stream
// through in the same small memory, bytes of every kind pass, and a text
// that only looks like a date stays: in free text vtdate cannot know that it
// was meant as one.
#pragma once

#include "cli/forms/EntryForms.h"
#include "cli/streams/BufferedOutput.h"
#include "cli/streams/ByteStreams.h"

// Stops at the first output that cannot be written; throws EStreamError
// when the input cannot be read, after the bytes before have gone out.
void RunTextFilter(TByteSource& input, TBufferedOutput& output, const TEntryRules& rules);
