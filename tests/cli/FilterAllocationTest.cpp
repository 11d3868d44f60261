// The filter allocates nothing per line: a hundred times as many good lines
// cost no more allocations. Counts the calls of the global operator new, so
// it lives in an executable of its own.
#include <cstddef>
#include <cstdlib>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "VtDateRun.h"
#include "cli/streams/ByteStreams.h"

namespace {

std::size_t allocationCount = 0;
std::size_t largestAllocation = 0;

// Takes the bytes and keeps only their number.
class TCountingSink final : public TByteSink {
public:
    void Write(std::string_view bytes) override
    {
        Size += bytes.size();
    }
    std::size_t Size = 0;
};

std::size_t AllocationsOfFilter(const std::string& input, const std::vector<std::string_view>& arguments)
{
    TTextSource source(input, 4096);
    TCountingSink output;
    TCountingSink errors;
    const TFixedClock clock(In1999);
    const std::size_t before = allocationCount;
    const int exitCode = RunVtDate(arguments, {source, output, errors}, clock);
    const std::size_t count = allocationCount - before;
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(errors.Size, 0u);
    return count;
}

std::string Lines(std::size_t count)
{
    const char* const entries[] = {"19991231\n", "1999365\r\n",   " 99001 \n",         "991231\n",
                                   "1999366\n",  "00991231\n",     "2026-W51-4\n",      "2026W51\n",
                                   "2026-351\n", "2026-12-17\n",   "2026-W53-5T08:00Z\n"};
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += entries[i % std::size(entries)];
    return text;
}

TEST(FilterAllocation, GoodLinesCostNoAllocation)
{
    const std::string few = Lines(1000);
    const std::string many = Lines(100000);
    for (const std::vector<std::string_view>& arguments :
         {std::vector<std::string_view>{}, std::vector<std::string_view>{"--iso", "--no-y2k", "--year", "2024"},
          std::vector<std::string_view>{"--to", "week"}, std::vector<std::string_view>{"--to", "ordinal", "--iso"},
          std::vector<std::string_view>{"--field", "1", "--delimiter", ",", "--to", "week"},
          std::vector<std::string_view>{"--in-text", "--to", "week"}, std::vector<std::string_view>{"--in-text"}}) {
        EXPECT_EQ(AllocationsOfFilter(many, arguments), AllocationsOfFilter(few, arguments));
    }
}

// A line of ten million bytes is refused as it streams past: it costs no
// more allocations than a short refused line, and no block larger than the
// reader's and the writer's own.
TEST(FilterAllocation, ALongLineIsNeverStored)
{
    struct TCost {
        std::size_t Count;
        std::size_t Largest;
    };
    const auto costOf = [](const std::string& input) {
        TTextSource source(input, InputBlockSize);
        TCountingSink output;
        TCountingSink errors;
        const TFixedClock clock(In1999);
        const std::size_t before = allocationCount;
        largestAllocation = 0;
        EXPECT_EQ(RunVtDate({}, {source, output, errors}, clock), 1);
        return TCost{allocationCount - before, largestAllocation};
    };
    // Both lines get the same message: their first 40 bytes, an ellipsis and their length.
    const TCost shortLine = costOf("1999365\n" + std::string(65, '7') + "\n19991231\n");
    const TCost longLine = costOf("1999365\n" + std::string(10000000, '7') + "\n19991231\n");
    EXPECT_EQ(longLine.Count, shortLine.Count);
    EXPECT_LE(longLine.Largest, std::size_t{64} << 10);
}

}  // namespace

void* operator new(std::size_t size)
{
    ++allocationCount;
    if (size > largestAllocation) largestAllocation = size;
    if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept
{
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    std::free(block);
}
