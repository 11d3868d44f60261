// vtdate on one field of a CSV or TSV line: the field converted, every other
// byte of the line (its line end included) written as it was. Lines stream
// through: only the field is ever held, so memory stays the same whatever
// the length of a line.
//
// Fields are parted by one byte. A field that begins with a double quote is
// read inside its quotes, where the delimiter does not part ("" stands for a
// quote, RFC 4180 on one line); its result keeps the quotes. An empty field,
// or one of blanks only, stays as it is: data has blank dates. A refused
// field, or a line without the field, is written unchanged, and its message
// names the line and the field.
#pragma once

#include <cstdint>

#include "cli/streams/BufferedOutput.h"
#include "cli/streams/ByteStreams.h"
#include "cli/forms/EntryForms.h"

struct TFieldSelection {
    std::uint32_t Field = 1;  // counted from 1, as cut counts
    char Delimiter = '\t';
    bool Header = false;  // the first line passes through unchanged
};

// True when every field converted. Stops at the first output that cannot be
// written; throws EStreamError when the input cannot be read, after the
// lines before have gone to the output.
bool RunFieldFilter(TByteSource& input, TBufferedOutput& output, TBufferedOutput& errors, const TEntryRules& rules,
                    const TFieldSelection& selection);
