#include "cli/modes/FieldFilter.h"

#include <cstring>
#include <memory>

#include "cli/modes/FieldFilterParts.h"

bool TFieldFilter::Run(TByteSource& input)
{
    // Past the bytes read, room for a run's copy of a fixed size and a
    // load of a line's first bytes.
    const std::unique_ptr<char[]> block(new char[InputBlockSize + BlockSlack]);
    for (;;) {
        std::size_t read = 0;
        try {
            read = input.Read(block.get(), InputBlockSize);
        } catch (const EStreamError&) {
            // Every byte read before the error goes out first.
            PutHeldField();
            throw;
        }
        if (read == 0) break;
        // No LF past the input, where an earlier read may have left one.
        std::memset(block.get() + read, 0, BlockSlack);
        Consume(block.get(), block.get() + read);
        if (FOutput.Failed()) return FAllConverted;
    }
    if (!FAtLineStart) EndLineAtEndOfInput();
    return FAllConverted;
}

void TFieldFilter::Consume(const char* p, const char* const end)
{
    while (p < end) {
        if (FAtLineStart) {
            // Lines that lie wholly in the block are written in runs, short
            // ones and longer ones each by a loop of their own. A line that
            // runs past the block, and the header, stream, piece by piece.
            if (!IsHeaderNext()) {
                p = ConsumeShortLines(p, end);
                if (p == end) break;
                const char* const next = ConsumeLongerLines(p, end);
                if (next != p) {
                    p = next;
                    continue;
                }
            }
            StartLine();
        }
        switch (FPart) {
        case TPart::BeforeField: p = ConsumeBeforeField(p, end); break;
        case TPart::Field: p = ConsumeField(p, end); break;
        case TPart::RestOfLine: p = ConsumeRestOfLine(p, end); break;
        }
    }
}

bool TFieldFilter::IsHeaderNext() const noexcept
{
    return FSelection.Header && FLineNumber == 0;
}
bool RunFieldFilter(TByteSource& input, TBufferedOutput& output, TBufferedOutput& errors, const TEntryRules& rules,
                    const TFieldSelection& selection)
{
    TFieldFilter filter(output, errors, rules, selection);
    return filter.Run(input);
}
