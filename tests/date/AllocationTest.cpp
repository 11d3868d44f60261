// A successful conversion allocates nothing but its result text. Counts the
// calls of the global operator new, so it lives in an executable of its own.
#include <cstddef>
#include <cstdlib>
#include <new>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "date/Countdown.h"
#include "date/DateTime.h"
#include "date/OrdinalConversion.h"

namespace {

// Raised by the replaced operator new at the end and not reset between tests, so only differences
// of it mean anything.
std::size_t allocationCount = 0;

template <class TCall>
std::size_t AllocationsOf(TCall&& call)
{
    // Whatever ran before, GoogleTest's own allocations included, drops out of the difference.
    // Only what call itself does is counted, so texts and containers it needs must exist
    // beforehand.
    const std::size_t before = allocationCount;
    call();
    return allocationCount - before;
}

// What holding a copy of the text costs: the allowance of a result.
std::size_t AllocationsOfText(const std::string& text)
{
    // A text that fits std::string's own buffer costs 0 calls and a longer one 1, depending on the
    // library, so the allowance is measured rather than written as a number.
    std::optional<std::string> copy;
    return AllocationsOf([&] { copy.emplace(text); });
}

TEST(Allocation, TheCounterSeesHeapAllocations)
{
    std::optional<std::string> text;
    // 100 characters do not fit the string's own buffer. Without this check a counter that is not
    // linked in would let the other tests pass as 0 equals 0.
    EXPECT_EQ(AllocationsOf([&] { text.emplace(100, 'x'); }), 1u);
}

TEST(Allocation, ConversionsAllocateOnlyTheirResult)
{
    const char* const entries[] = {"99001", "9999999", "0099001", "99999", "991231", "20001231", "00991231"};
    for (const char* entry : entries) {
        SCOPED_TRACE(entry);
        const std::string text(entry);
        std::optional<std::string> result;
        const std::size_t count = AllocationsOf([&] {
            // The length picks the direction: 5 and 7 digits are a year with a day count, 6 and 8
            // a calendar date.
            if (text.size() % 2 == 1) result.emplace(OrdinalToCalendarText(text, true, 1999));
            else result.emplace(CalendarToDayOfYearText(text, true, 1999));
        });
        EXPECT_EQ(count, AllocationsOfText(*result));
    }
}

TEST(Allocation, TextsAndCountsAllocateOnlyTheirResult)
{
    const struct {
        const char* Name;
        std::string (*Make)();
    } makers[] = {
        {"FormatDateText", [] { return FormatDateText("yyyy/mm/dd", 36526.0); }},
        {"IntegerText", [] { return IntegerText(-2147483647); }},
        {"CountdownText short", [] { return CountdownText(95); }},
        {"CountdownText long", [] { return CountdownText(-2147483647 - 1); }},
    };
    for (const auto& maker : makers) {
        SCOPED_TRACE(maker.Name);
        std::optional<std::string> result;
        const std::size_t count = AllocationsOf([&] { result.emplace(maker.Make()); });
        EXPECT_EQ(count, AllocationsOfText(*result));
    }
}

TEST(Allocation, ReadingAndDayStampsAllocateNothing)
{
    // The volatile store keeps each result in use, so the measured calls are not optimized away.
    volatile double sink = 0;
    EXPECT_EQ(AllocationsOf([&] { sink = ReadDateText(" 2000 / 02 / 29 /", 1999); }), 0u);
    EXPECT_EQ(AllocationsOf([&] { sink = ReadIntegerText("0x7530"); }), 0u);
    EXPECT_EQ(AllocationsOf([&] { sink = FromDayStamp(ToDayStamp(36526.5)); }), 0u);
    EXPECT_EQ(AllocationsOf([&] { sink = TodaysDate(); }), 0u);
    EXPECT_NE(sink, -1.0);
}

}  // namespace

void* operator new(std::size_t size)
{
    ++allocationCount;
    // malloc(0) may return null, which would be taken for a failed allocation, so a size of 0 asks
    // for one byte.
    if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    throw std::bad_alloc();
}

// Blocks come from malloc, so both the plain and the sized delete must give them back with free.
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
