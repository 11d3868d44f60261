// Random YYYYDDD and YYYYMMDD entries through the filter, against the
// calendar of C++20 <chrono>: the expected side shares no code with vtdate.
#include <algorithm>
#include <chrono>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../date/DateTestSupport.h"
#include "TestValues.h"
#include "VtDateRun.h"

namespace {

using namespace std::chrono;

constexpr int EntriesPerRun = 20000;

struct TEntries {
    std::string Input;
    std::string Label;  // the expected output as the label writes it
    std::string Iso;    // and with --iso: an empty line for a day past 9999-12-31
    int PastIsoYears = 0;  // entries that --iso refuses
};

// Days of the years 100 to 9999 (below 100 a YYYYDDD year takes the current
// century), each as YYYYDDD with a day count of 000 to 999, or as YYYYMMDD.
TEntries RandomEntries(std::mt19937& random)
{
    std::uniform_int_distribution<int> yearOf(100, 9999);
    std::uniform_int_distribution<int> countOf(0, 999);
    std::uniform_int_distribution<int> dayOfYearOf(0, 365);
    std::bernoulli_distribution ordinal(0.5);
    TEntries entries;
    for (int i = 0; i < EntriesPerRun; ++i) {
        const int y = yearOf(random);
        const sys_days january{year{y} / January / 1};
        if (ordinal(random)) {
            const int count = countOf(random);
            const year_month_day date{january + days{count - 1}};
            entries.Input += Digits(y, 4) + Digits(count, 3) + "\n";
            entries.Label += CalendarText(YearOf(date), MonthOf(date), DayOf(date), '/') + "\n";
            if (YearOf(date) > 9999) {
                entries.Iso += "\n";
                ++entries.PastIsoYears;
            } else {
                entries.Iso += CalendarText(YearOf(date), MonthOf(date), DayOf(date), '-') + "\n";
            }
        } else {
            // Day 366 of a common year is January 1 of the next.
            const year_month_day date{january + days{dayOfYearOf(random)}};
            const int dayOfYear = static_cast<int>((sys_days{date} - sys_days{date.year() / January / 1}).count()) + 1;
            entries.Input += Digits(YearOf(date), 4) + Digits(MonthOf(date), 2) + Digits(DayOf(date), 2) + "\n";
            entries.Label += std::to_string(dayOfYear) + "\n";
            entries.Iso += Digits(YearOf(date), 4) + "-" + Digits(dayOfYear, 3) + "\n";
        }
    }
    return entries;
}

TEST(ChronoAgreement, RandomOrdinalAndCalendarEntriesAgreeWithChrono)
{
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    const TEntries entries = RandomEntries(random);

    const TRunResult label = RunVtDateWith({}, entries.Input);
    EXPECT_EQ(label.Errors, "");
    EXPECT_EQ(label.ExitCode, 0);
    const TRunResult iso = RunVtDateWith({"--iso"}, entries.Input);
    EXPECT_EQ(std::count(iso.Errors.begin(), iso.Errors.end(), '\n'), entries.PastIsoYears);
    EXPECT_EQ(iso.ExitCode, entries.PastIsoYears == 0 ? 0 : 1);

    // Line by line, so that a difference names its entry.
    std::istringstream inputs(entries.Input), labels(label.Output), expectedLabels(entries.Label),
        isos(iso.Output), expectedIsos(entries.Iso);
    std::string input, got, expected, gotIso, expectedIso;
    int differences = 0;
    while (std::getline(inputs, input) && differences < 10) {
        std::getline(labels, got);
        std::getline(expectedLabels, expected);
        std::getline(isos, gotIso);
        std::getline(expectedIsos, expectedIso);
        if (got != expected || gotIso != expectedIso) {
            ++differences;
            ADD_FAILURE() << input << ": " << got << " " << gotIso << ", <chrono>: " << expected << " " << expectedIso;
        }
    }
    EXPECT_EQ(label.Output.size(), entries.Label.size());
    EXPECT_EQ(iso.Output.size(), entries.Iso.size());
}

// --strict takes exactly the day counts 1 to the length of the year.
TEST(ChronoAgreement, StrictTakesExactlyTheDaysOfTheYear)
{
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> yearOf(100, 9999);
    std::uniform_int_distribution<int> countOf(0, 999);
    int differences = 0;
    for (int i = 0; i < 2000 && differences < 10; ++i) {
        const int y = yearOf(random);
        const int count = countOf(random);
        const int length = year{y}.is_leap() ? 366 : 365;
        const TRunResult run = RunVtDateWith({"--strict", Digits(y, 4) + Digits(count, 3)});
        if ((run.ExitCode == 0) != (count >= 1 && count <= length)) {
            ++differences;
            ADD_FAILURE() << Digits(y, 4) << Digits(count, 3) << " exit code " << run.ExitCode;
        }
    }
}

}  // namespace
