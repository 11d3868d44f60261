// The kinds of day counts by name, and the counts that name no day of the
// calendar. Every day both ways is DayCountSweepTest's.
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "date/DayCounts.h"

namespace {

using daycount::TCountRefusal;

// Unix count -719163 stands for 0000-12-31, so turning a Unix count into a day number adds 719163,
// and Huge plus that no longer fits in 64 bits. HugeNegative does the same for jdn, where 1721425
// is taken away.
constexpr std::int64_t Huge = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t HugeNegative = std::numeric_limits<std::int64_t>::min();

TEST(DayCountKindNamed, FindsEachKindByItsOwnName)
{
    for (const std::string_view name : daycount::DayCountKindNames) {
        const daycount::TDayCountKind* const kind = daycount::DayCountKindNamed(name);
        // An assertion rather than an expectation, because the next line reads through the
        // pointer.
        ASSERT_NE(kind, nullptr) << name;
        EXPECT_EQ(kind->Name, name);
    }
}

TEST(DayCountKindNamed, KnowsNoOtherName)
{
    using namespace std::string_view_literals;
    // Names match whole and in exact case, with no blanks trimmed. The sv suffix keeps the
    // literal's length, so the last entry has four characters, the NUL included; as a plain C
    // string it would end at the NUL and pass as jdn.
    for (const std::string_view name : {""sv, "JDN"sv, "Excel"sv, "rata_die"sv, "ratadie"sv, "excel 1904"sv,
                                        "excel1900"sv, "jdn "sv, " jdn"sv, "jd"sv, "julian"sv, "mjd="sv, "jdn\0"sv}) {
        EXPECT_EQ(daycount::DayCountKindNamed(name), nullptr) << '"' << name << '"';
    }
}

TEST(DayNumberOfCount, RefusesCountsOfNoDay)
{
    // The refusal depends on where a kind begins. Lilian 0 is a real calendar day, but earlier
    // than the kind's first, so it is BeforeFirstDay; jdn 1721425 is a day the calendar itself
    // lacks, so it is OutsideCalendar. Excel counts 59 and 61 are February 28 and March 1 of 1900,
    // which leaves 60 without a day. The last two counts are 2 to the power 32 and its negative:
    // cut to 32 bits, both would become 0, the valid Unix day 1970-01-01.
    const struct {
        std::string_view Kind;
        std::int64_t Count;
        TCountRefusal Refusal;
        const char* What;
    } cases[] = {
        {"excel", 60, TCountRefusal::PhantomDay, "1900-02-29, which never was"},
        {"excel", 0, TCountRefusal::BeforeFirstDay, "1899-12-31, before serial 1"},
        {"excel", -1, TCountRefusal::BeforeFirstDay, "1899-12-30"},
        {"lilian", 0, TCountRefusal::BeforeFirstDay, "1582-10-14, before the Gregorian calendar"},
        {"ansi", 0, TCountRefusal::BeforeFirstDay, "1600-12-31"},
        {"excel1904", -1, TCountRefusal::BeforeFirstDay, "1903-12-31"},
        {"jdn", 0, TCountRefusal::OutsideCalendar, "the first day of the Julian period, 4714 BC"},
        {"jdn", 1721425, TCountRefusal::OutsideCalendar, "0000-12-31"},
        {"jdn", 5373485, TCountRefusal::OutsideCalendar, "10000-01-01"},
        {"mjd", -678576, TCountRefusal::OutsideCalendar, "0000-12-31"},
        {"mjd", 2973484, TCountRefusal::OutsideCalendar, "10000-01-01"},
        {"unix", -719163, TCountRefusal::OutsideCalendar, "0000-12-31"},
        {"unix", 2932897, TCountRefusal::OutsideCalendar, "10000-01-01"},
        {"rata-die", 0, TCountRefusal::OutsideCalendar, "0000-12-31"},
        {"rata-die", 3652060, TCountRefusal::OutsideCalendar, "10000-01-01"},
        {"excel", 2958466, TCountRefusal::OutsideCalendar, "10000-01-01"},
        {"excel1904", 2957004, TCountRefusal::OutsideCalendar, "10000-01-01"},
        {"lilian", 3074325, TCountRefusal::OutsideCalendar, "10000-01-01"},
        {"ansi", 3067672, TCountRefusal::OutsideCalendar, "10000-01-01"},
        {"unix", 4294967296, TCountRefusal::OutsideCalendar, "a count beyond 32 bits"},
        {"unix", -4294967296, TCountRefusal::OutsideCalendar, "a negative count beyond 32 bits"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Kind) + " " + std::to_string(c.Count) + ": " + c.What);
        const daycount::TDayCountKind* const kind = daycount::DayCountKindNamed(c.Kind);
        ASSERT_NE(kind, nullptr);
        // The whole result is compared: a refusal must also leave the day number at 0, which is no
        // day of the calendar.
        EXPECT_EQ(daycount::DayNumberOfCount(*kind, c.Count), (daycount::TCountedDay{0, c.Refusal}));
    }
}

// The ends of a 64-bit count, where count - offset would overflow: refused as
// before the first day or outside the calendar, never wrapped into a day.
TEST(DayNumberOfCount, RefusesTheEndsOfSixtyFourBits)
{
    for (const daycount::TDayCountKind& kind : daycount::DayCountKinds) {
        SCOPED_TRACE(kind.Name);
        // A kind that starts with the calendar has no calendar days ahead of its own first, so a
        // count too low for it is outside the calendar instead.
        const TCountRefusal early = kind.FirstDayNumber > daynumber::FirstDayNumber ? TCountRefusal::BeforeFirstDay
                                                                                     : TCountRefusal::OutsideCalendar;
        for (const std::int64_t count : {HugeNegative, HugeNegative + 1}) {
            EXPECT_EQ(daycount::DayNumberOfCount(kind, count), (daycount::TCountedDay{0, early}));
        }
        for (const std::int64_t count : {Huge, Huge - 1}) {
            EXPECT_EQ(daycount::DayNumberOfCount(kind, count), (daycount::TCountedDay{0, TCountRefusal::OutsideCalendar}));
        }
    }
}

// A day number that no date of the calendar has has no count either.
TEST(CountOfDayNumber, HasNoneForDaysOutsideTheCalendar)
{
    for (const daycount::TDayCountKind& kind : daycount::DayCountKinds) {
        SCOPED_TRACE(kind.Name);
        // Plain arithmetic would give day 0 the jdn count 1721425, so nullopt depends on a check
        // against the calendar's limits.
        for (const std::int32_t day : {std::numeric_limits<std::int32_t>::min(), -1, 0, daynumber::LastDayNumber + 1,
                                       std::numeric_limits<std::int32_t>::max()}) {
            EXPECT_EQ(daycount::CountOfDayNumber(kind, day), std::nullopt) << day;
        }
    }
}

}  // namespace
