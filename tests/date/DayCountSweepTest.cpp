// Every kind of day count over every day of the years 1 to 9999, both ways,
// against the standard library's calendar: each kind's anchor is written here
// as a <chrono> date, and each expected count or day comes from it.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "SweepDifferences.h"

#include "date/DayCounts.h"

namespace {

using namespace std::chrono;
using daycount::TCountRefusal;
using daycount::TCountedDay;

const sys_days FirstDay{year{1} / January / 1};
const sys_days LastDay{year{9999} / December / 31};

struct TAnchor {
    std::int64_t Count;
    sys_days Day;
};

// A kind as its users know it: a count and its day, and the first day that
// has a count. Excel's 1900 system has two anchors: the days before the
// 1900-02-29 that it counts (serial 60) and the days after it.
struct TChronoKind {
    std::string_view Name;
    TAnchor Anchor;
    sys_days First = FirstDay;
    std::optional<TAnchor> BeforePhantom = std::nullopt;
    std::optional<std::int64_t> Phantom = std::nullopt;
};

const std::vector<TChronoKind>& ChronoKinds()
{
    static const std::vector<TChronoKind> kinds{
        {.Name = "jdn", .Anchor = {2451545, year{2000} / January / 1}},
        {.Name = "mjd", .Anchor = {0, year{1858} / November / 17}},
        {.Name = "lilian", .Anchor = {1, year{1582} / October / 15}, .First = year{1582} / October / 15},
        {.Name = "ansi", .Anchor = {1, year{1601} / January / 1}, .First = year{1601} / January / 1},
        {.Name = "excel",
         .Anchor = {61, year{1900} / March / 1},
         .First = year{1900} / January / 1,
         .BeforePhantom = TAnchor{1, year{1900} / January / 1},
         .Phantom = 60},
        {.Name = "excel1904", .Anchor = {0, year{1904} / January / 1}, .First = year{1904} / January / 1},
        {.Name = "unix", .Anchor = {0, year{1970} / January / 1}},
        {.Name = "rata-die", .Anchor = {1, year{1} / January / 1}},
    };
    return kinds;
}

// The days that counts run through: 0001/01/01 is day 1.
std::int64_t DayNumberOf(sys_days day) { return (day - FirstDay).count() + 1; }

// The count of a day on or after the kind's first day.
std::int64_t ExpectedCount(const TChronoKind& kind, sys_days day)
{
    const TAnchor& anchor = kind.BeforePhantom && day < kind.Anchor.Day ? *kind.BeforePhantom : kind.Anchor;
    return anchor.Count + (day - anchor.Day).count();
}

// The day of a count, whatever calendar range it lies in; none for the phantom.
std::optional<sys_days> ExpectedDay(const TChronoKind& kind, std::int64_t count)
{
    if (kind.Phantom && count == *kind.Phantom) return std::nullopt;
    const TAnchor& anchor = kind.BeforePhantom && count < *kind.Phantom ? *kind.BeforePhantom : kind.Anchor;
    return anchor.Day + days{count - anchor.Count};
}

TCountedDay ExpectedCountedDay(const TChronoKind& kind, std::int64_t count)
{
    const std::optional<sys_days> day = ExpectedDay(kind, count);
    if (!day) return {0, TCountRefusal::PhantomDay};
    if (*day < kind.First && kind.First > FirstDay) return {0, TCountRefusal::BeforeFirstDay};
    if (*day < FirstDay || *day > LastDay) return {0, TCountRefusal::OutsideCalendar};
    return {static_cast<std::int32_t>(DayNumberOf(*day)), TCountRefusal::None};
}

std::string Described(const TCountedDay& day)
{
    return "day " + std::to_string(day.DayNumber) + ", refusal " + std::to_string(static_cast<int>(day.Refusal));
}

TEST(DayCountSweep, EveryKindIsCheckedHere)
{
    ASSERT_EQ(ChronoKinds().size(), daycount::DayCountKinds.size());
    for (const TChronoKind& kind : ChronoKinds()) {
        EXPECT_NE(daycount::DayCountKindNamed(kind.Name), nullptr) << kind.Name;
    }
}

// Each day of the calendar to its count: none before the kind's first day.
TEST(DayCountSweep, TheCountOfEveryDay)
{
    for (const TChronoKind& kind : ChronoKinds()) {
        SCOPED_TRACE(kind.Name);
        const daycount::TDayCountKind* const counted = daycount::DayCountKindNamed(kind.Name);
        ASSERT_NE(counted, nullptr);
        TDifferences differences;
        for (sys_days day = FirstDay; day <= LastDay; day += days{1}) {
            const std::optional<std::int64_t> expected =
                day < kind.First ? std::nullopt : std::optional<std::int64_t>(ExpectedCount(kind, day));
            const std::optional<std::int64_t> actual =
                daycount::CountOfDayNumber(*counted, static_cast<std::int32_t>(DayNumberOf(day)));
            if (actual != expected &&
                !differences.Report("day " + std::to_string(DayNumberOf(day)) + ": count " +
                                    (actual ? std::to_string(*actual) : "none") + ", expected " +
                                    (expected ? std::to_string(*expected) : "none"))) {
                break;
            }
        }
    }
}

// Every count whose day lies from two days before 0001/01/01 to two days
// after 9999/12/31 to its day or its refusal.
TEST(DayCountSweep, TheDayOfEveryCount)
{
    for (const TChronoKind& kind : ChronoKinds()) {
        SCOPED_TRACE(kind.Name);
        const daycount::TDayCountKind* const counted = daycount::DayCountKindNamed(kind.Name);
        ASSERT_NE(counted, nullptr);
        TDifferences differences;
        const std::int64_t first = ExpectedCount(kind, FirstDay) - 2;
        const std::int64_t last = ExpectedCount(kind, LastDay) + 2;
        for (std::int64_t count = first; count <= last; ++count) {
            const TCountedDay expected = ExpectedCountedDay(kind, count);
            const TCountedDay actual = daycount::DayNumberOfCount(*counted, count);
            if (actual != expected &&
                !differences.Report("count " + std::to_string(count) + ": " + Described(actual) + ", expected " +
                                    Described(expected))) {
                break;
            }
        }
    }
}

}  // namespace
