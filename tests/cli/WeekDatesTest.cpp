// ISO 8601 week dates, read and written in every mode: tables of what a
// user types and sees, the refusals, and the runs that make no sense.
// EntryFormSweepTest.cpp holds them to the date core over every year's
// ends.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Messages.h"
#include "UsageErrors.h"
#include "VtDateRun.h"

namespace {

struct TWeekCase {
    std::vector<std::string> Options;
    std::string Entry;
    std::string Answer;  // the output line, or the message after "vtdate: "
};

std::string NotAnEntry(const std::string& entry)
{
    return "'" + entry + NotAnEntryTail;
}

void ExpectAnswers(const std::vector<TWeekCase>& cases)
{
    for (const TWeekCase& c : cases) {
        std::vector<std::string> arguments = c.Options;
        arguments.push_back(c.Entry);
        SCOPED_TRACE(c.Entry);
        for (const std::string& option : c.Options) SCOPED_TRACE(option);
        // The same entry on the command line and as a line of the input.
        const TRunResult entry = RunVtDateWith(arguments, "", In2024);
        const TRunResult line = RunVtDateWith(c.Options, c.Entry + "\n", In2024);
        if (entry.ExitCode == 0) {
            EXPECT_EQ(entry.Output, c.Answer + "\n");
            EXPECT_EQ(entry.Errors, "");
            EXPECT_EQ(line.Output, c.Answer + "\n");
        } else {
            EXPECT_EQ(entry.Errors, "vtdate: " + c.Answer + "\n");
            EXPECT_EQ(entry.ExitCode, 1);
            EXPECT_EQ(line.Output, "\n");  // a refused line leaves its place
            EXPECT_EQ(line.Errors, "vtdate: line 1: " + c.Answer + "\n");
        }
        EXPECT_EQ(line.ExitCode, entry.ExitCode);
    }
}

TEST(WeekDates, GiveTheirCalendarDate)
{
    ExpectAnswers({
        {{}, "2026-W51-4", "2026/12/17"},
        {{}, "2026W514", "2026/12/17"},
        {{"--iso"}, "2026-W51-4", "2026-12-17"},
        {{"--to", "calendar"}, "2026-W51-4", "2026/12/17"},
        // The week-year is not the calendar year at its ends.
        {{}, "2025-W01-1", "2024/12/30"},
        {{}, "2026-W53-5", "2027/01/01"},
        {{}, "2020-W53-7", "2021/01/03"},
        {{}, "2021-W01-1", "2021/01/04"},
        // A week alone is its Monday.
        {{}, "2026-W51", "2026/12/14"},
        {{}, "2026W51", "2026/12/14"},
        {{}, "2025-W01", "2024/12/30"},
        // The calendar's ends.
        {{}, "0001-W01-1", "0001/01/01"},
        {{"--iso"}, "9999-W52-5", "9999-12-31"},
        // A date-time: the time comes along as it came, ISO form whatever
        // the style.
        {{}, "2026-W51-4T14:03:07Z", "2026-12-17T14:03:07Z"},
        {{}, "2026-W53-5T23:59:60.5-00:00", "2027-01-01T23:59:60.5-00:00"},
        {{"--to", "ordinal"}, "2026-W51-4T14:03", "2026-351T14:03"},
    });
}

TEST(WeekDates, GiveTheirOrdinalDateWithItsYear)
{
    ExpectAnswers({
        {{"--to", "ordinal"}, "2026-W51-4", "2026/351"},
        {{"--to", "ordinal"}, "2026-W53-5", "2027/001"},
        {{"--to", "ordinal"}, "2025-W01-1", "2024/365"},
        {{"--to", "ordinal", "--iso"}, "2026-W53-5", "2027-001"},
        // Calendar dates under --to ordinal are as they were.
        {{"--to", "ordinal"}, "2026-12-17", "351"},
    });
}

TEST(WeekDates, AreWrittenFromEveryFormUnderToWeek)
{
    ExpectAnswers({
        {{"--to", "week"}, "2024-12-30", "2025-W01-1"},
        {{"--to", "week"}, "2027-01-01", "2026-W53-5"},
        {{"--to", "week"}, "2026-351", "2026-W51-4"},
        {{"--to", "week"}, "2026/351", "2026-W51-4"},
        {{"--to", "week"}, "2026/12/17", "2026-W51-4"},
        {{"--to", "week", "--iso"}, "2026-12-17", "2026-W51-4"},
        // The window's bare forms and two-digit years, by its rules.
        {{"--to", "week"}, "2026351", "2026-W51-4"},
        {{"--to", "week"}, "20261217", "2026-W51-4"},
        {{"--to", "week"}, "26351", "2026-W51-4"},
        {{"--to", "week"}, "261217", "2026-W51-4"},
        {{"--to", "week"}, "99365", "2099-W53-4"},
        {{"--to", "week", "--year", "1999"}, "99365", "1999-W52-5"},
        {{"--to", "week"}, "2026367", "2026-W53-6"},  // the bare form rolls over
        // Date-times keep their time.
        {{"--to", "week"}, "2026-12-17T08:00Z", "2026-W51-4T08:00Z"},
        {{"--to", "week"}, "2026-351T08:00:00+09:00", "2026-W51-4T08:00:00+09:00"},
        // The calendar's ends.
        {{"--to", "week"}, "0001-01-01", "0001-W01-1"},
        {{"--to", "week"}, "9999-12-31", "9999-W52-5"},
        // Refused as the other forms refuse them.
        {{"--to", "week"}, "2025-02-29", "'2025-02-29" + NotADateTail},
        {{"--to", "week"}, "2026-366", "'2026-366" + NotADateTail},
        {{"--to", "week"}, "9999366",
         "'9999366' lies after 9999-12-31, and ISO 8601 writes no later week-year without a sign"},
    });
    // Week dates stand as they are, once known to be week dates.
    const TRunResult kept = RunVtDateWith({"--to", "week"}, "2026-W51-4\n2026W51\n2026-W51-4T08:00Z\n", In2024);
    EXPECT_EQ(kept.Output, "2026-W51-4\n2026W51\n2026-W51-4T08:00Z\n");
    EXPECT_EQ(kept.ExitCode, 0);
}

TEST(WeekDates, ThatNameNoDayAreNoEntries)
{
    std::vector<TWeekCase> cases;
    for (const std::string entry :
         {"2026-W00-1", "2026-W54-1", "2025-W53-1", "2026-W51-0", "2026-W51-8", "9999-W52-6", "0000-W01-1",
          "2026-w51-4", "2026w514", "2026-W5-14", "2026-W514", "2026W51-4", "2026-W51-", "2026-W51-45", "2026W5",
          "2026-W51-4T25:00", "2026W514T14:00", "2026-W51T14:00"}) {
        cases.push_back({{}, entry, NotAnEntry(entry)});
        cases.push_back({{"--to", "week"}, entry, NotAnEntry(entry)});
    }
    ExpectAnswers(cases);
}

TEST(WeekDates, CountAndAreCounted)
{
    ExpectAnswers({
        {{"--count", "unix"}, "1970-W01-4", "0"},
        {{"--count", "unix"}, "1970W014", "0"},
        {{"--count", "excel"}, "2026-W53-5", "46388"},
        {{"--count", "unix", "--to", "week"}, "0", "1970-W01-4"},
        {{"--count", "excel", "--to", "week"}, "46388", "2026-W53-5"},
        {{"--count", "rata-die", "--to", "week"}, "1", "0001-W01-1"},
        {{"--count", "unix"}, "2025-W53-1",
         "'2025-W53-1' is not a count of unix days (digits, with - before one below 0) or a date with a four-digit"
         " year (YYYY-DDD, YYYY/DDD, YYYY-MM-DD, YYYY/MM/DD, YYYY-Www-D)"},
    });
}

TEST(WeekDates, InFieldsTheirOwnDelimitersAreRefused)
{
    const std::string csv = "a,2026-W51-4,x\nb,\"2026-12-17 \",y\nc,2026351,z\n";
    TRunResult run = RunVtDateWith({"--field", "2", "--delimiter", ",", "--iso"}, csv, In2024);
    EXPECT_EQ(run.Output, "a,2026-12-17,x\nb,\"2026-351 \",y\nc,2026-12-17,z\n");
    run = RunVtDateWith({"--field", "2", "--delimiter", ",", "--to", "week"}, csv, In2024);
    EXPECT_EQ(run.Output, "a,2026-W51-4,x\nb,\"2026-W51-4 \",y\nc,2026-W51-4,z\n");
    EXPECT_EQ(run.ExitCode, 0);
    // A week date's YYYY/DDD would part a '/'-delimited line: the field is
    // refused and kept, the others convert.
    run = RunVtDateWith({"--field", "2", "--delimiter", "/", "--to", "ordinal"},
                        "a/2026-W53-5/x\nb/20261217/y\n", In2024);
    EXPECT_EQ(run.Output, "a/2026-W53-5/x\nb/351/y\n");
    EXPECT_EQ(run.Errors, "vtdate: line 1, field 2: '2026-W53-5' gives '2027/001', which holds the delimiter '/':"
                          " add --iso, or choose another delimiter\n");
    EXPECT_EQ(run.ExitCode, 1);
    run = RunVtDateWith({"--field", "2", "--delimiter", "/", "--to", "ordinal", "--iso"}, "a/2026-W53-5/x\n", In2024);
    EXPECT_EQ(run.Output, "a/2027-001/x\n");

    const std::string weekDates = " stands in every week date that --to week writes (1999-W52-5), which would part"
                                  " the line anew: choose another delimiter";
    ExpectUsageErrors({
        {{"--field", "2", "--delimiter", "-", "--to", "week"}, "--delimiter '-'" + weekDates},
        {{"--field", "2", "--delimiter", "W", "--to", "week"}, "--delimiter 'W'" + weekDates},
        {{"--jde", "--to", "week"},
         "--to week has no meaning with --jde: JD Edwards dates convert to and from calendar dates"},
        {{"--to", "weeks"}, "--to needs calendar, ordinal or week, not 'weeks'"},
    });
}

TEST(WeekDates, InTextAreFoundWhereTheyStand)
{
    struct TTextCase {
        std::vector<std::string> Options;
        std::string Text;
        std::string Expected;
    };
    const std::vector<TTextCase> cases{
        {{}, "shipped 2026-W51-4, due 2027-001\n", "shipped 2026-12-17, due 2027-01-01\n"},
        {{"--iso"}, "at 2026-W51-4T08:00Z: ok\n", "at 2026-12-17T08:00Z: ok\n"},
        // A week alone means the week; a week date that touches a word or
        // a chain of numbers, or names no day, is no date.
        {{}, "week 2026-W51 and W2026-W51-4 and 2026-W51-4-1 and 2025-W53-1 and 2026-W51-4x\n",
         "week 2026-W51 and W2026-W51-4 and 2026-W51-4-1 and 2025-W53-1 and 2026-W51-4x\n"},
        {{"--to", "ordinal"}, "2026-W53-5 and 2026-12-17 and 2026-351\n", "2027-001 and 2026-351 and 2026-351\n"},
        {{"--to", "week"}, "2026-12-17, 2026/12/17, 2026-351, 2026/351, 2026-351T08:00Z, 2026-W51-4\n",
         "2026-W51-4, 2026-W51-4, 2026-W51-4, 2026-W51-4, 2026-W51-4T08:00Z, 2026-W51-4\n"},
        {{"--to", "week"}, "2026-13-01 2026-366 2026/12/32 2:26-351 2/26-351 -026-351\n",
         "2026-13-01 2026-366 2026/12/32 2:26-351 2/26-351 -026-351\n"},
        {{"--to", "calendar"}, "2026-W51-4\n", "2026-12-17\n"},
    };
    for (const TTextCase& c : cases) {
        SCOPED_TRACE(c.Text);
        std::vector<std::string> arguments{"--in-text"};
        arguments.insert(arguments.end(), c.Options.begin(), c.Options.end());
        // Cut into pieces of every size up to past a date and its time.
        for (std::size_t piece = 1; piece <= 24; ++piece) {
            const TRunResult run = RunVtDateWith(arguments, c.Text, In2024, piece);
            EXPECT_EQ(run.Output, c.Expected) << "in pieces of " << piece;
            EXPECT_EQ(run.ExitCode, 0);
        }
    }
}

}  // namespace
