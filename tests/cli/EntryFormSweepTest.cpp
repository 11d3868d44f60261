// Sweeps over the entry forms: each form with separators converts as the
// bare digits of the same date do, and vtdate reads back what it writes,
// for every day of the calendar (native, optimised, beside the agreement
// with the window's path).
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "TestValues.h"
#include "cli/forms/EntryForms.h"
#include "date/DayCounts.h"
#include "date/DayNumber.h"
#include "date/WeekDate.h"

namespace {

// What a conversion made of an entry, result or refusal, for comparing.
struct TAnswer {
    TEntryOutcome Outcome;
    std::string Text;
    friend bool operator==(const TAnswer&, const TAnswer&) = default;
};

TAnswer AnswerOf(std::string_view entry, const TEntryRules& rules)
{
    char out[ResultCapacity];
    const TEntryResult result = ConvertEntry(entry, rules, out);
    return {result.Outcome, std::string(out, result.Size)};
}

// The common route's answer held to the general path's, result or refusal;
// a difference is reported, the first few only.
void ExpectAsTheGeneralPath(const std::string& entry, const TEntryRules& rules, int& differences)
{
    char general[ResultCapacity];
    const TEntryResult expected = ConvertEntryInGeneral(entry, rules, general);
    const TAnswer answer = AnswerOf(entry, rules);
    if (answer != TAnswer{expected.Outcome, std::string(general, expected.Size)} && ++differences <= 5) {
        ADD_FAILURE() << (rules.Count != nullptr ? std::string(rules.Count->Name) + " " : "") << entry << " gives "
                      << answer.Text << ", the general path " << std::string(general, expected.Size);
    }
}

// The separated form gives what the bare digits give under --strict: in
// ISO 8601's notation a day lies within its year. Where the bare refusal
// names the entry, the separated one names the entry as written.
void ExpectSameAsBare(const std::string& separated, const std::string& bare, const TEntryRules& rules, int& differences)
{
    TEntryRules strict = rules;
    strict.Strict = true;
    TAnswer expected = AnswerOf(bare, strict);
    if (expected.Outcome == TEntryOutcome::NotADate && expected.Text == bare) expected.Text = separated;
    const TAnswer answer = AnswerOf(separated, rules);
    if (answer != expected && ++differences <= 5) {
        ADD_FAILURE() << separated << " gives " << answer.Text << ", " << bare << " gives " << expected.Text;
    }
}

TEST(EntryFormSweep, EverySeparatedFormConvertsAsItsBareDigits)
{
    for (const bool strict : {false, true}) {
        for (const bool y2k : {true, false}) {
            for (const bool iso : {false, true}) {
                TEntryRules rules;
                rules.TwoDigitYearIsY2K = y2k;
                rules.Strict = strict;
                rules.Iso = iso;
                rules.Century = 1900;
                int differences = 0;
                for (const char separator : {'/', '-'}) {
                    for (int year = 0; year < 100; ++year) {
                        const std::string yy = Digits(year, 2);
                        for (int day = 0; day < 1000; ++day) {
                            ExpectSameAsBare(yy + separator + Digits(day, 3), yy + Digits(day, 3), rules, differences);
                        }
                        for (int month = 0; month < 14; ++month) {
                            for (int day = 0; day < 33; ++day) {
                                const std::string mm = Digits(month, 2);
                                const std::string dd = Digits(day, 2);
                                ExpectSameAsBare(yy + separator + mm + separator + dd, yy + mm + dd, rules, differences);
                            }
                        }
                    }
                    // Four-digit years: every year, on the days and dates
                    // where the calendar turns.
                    for (int year = 0; year <= 9999; ++year) {
                        const std::string yyyy = Digits(year, 4);
                        if (year >= 100) {
                            for (const int day : {0, 1, 59, 60, 61, 365, 366, 367, 999}) {
                                ExpectSameAsBare(yyyy + separator + Digits(day, 3), yyyy + Digits(day, 3), rules,
                                                 differences);
                            }
                        }
                        for (const char* monthDay : {"0101", "0228", "0229", "0230", "0301", "1231", "1232", "1301",
                                                     "0001", "0100"}) {
                            const std::string md(monthDay);
                            ExpectSameAsBare(yyyy + separator + md.substr(0, 2) + separator + md.substr(2), yyyy + md,
                                             rules, differences);
                        }
                    }
                }
                EXPECT_EQ(differences, 0) << (strict ? "--strict " : "") << (y2k ? "" : "--no-y2k ")
                                          << (iso ? "--iso" : "");
            }
        }
    }
}

// Every day of 0001-9999 as YYYY-DDD with one of the times after it, in
// turn: it converts to the calendar date with the same time, and that reads
// back to the entry. The differences, the first few reported.
int ReadBackEveryDay(const TEntryRules& rules, std::span<const std::string> times)
{
    int differences = 0;
    std::int64_t days = 0;
    for (std::int32_t year = daynumber::FirstYear; year <= daynumber::LastYear; ++year) {
        for (std::int32_t day = 1; day <= daynumber::DaysInYear(year); ++day) {
            const std::string& time = times[static_cast<std::size_t>(days++) % times.size()];
            const std::string ordinal = Digits(year, 4) + "-" + Digits(day, 3) + time;
            const daynumber::TCalendarDate date = daynumber::CalendarDateOf(daynumber::DayNumberOf(year, 1, 1) + day - 1);
            const std::string expected = CalendarText(date.Year, date.Month, date.Day, '-') + time;
            const TAnswer calendar = AnswerOf(ordinal, rules);
            const TAnswer back = AnswerOf(calendar.Text, rules);
            if ((calendar != TAnswer{TEntryOutcome::Converted, expected} ||
                 back != TAnswer{TEntryOutcome::Converted, ordinal}) &&
                ++differences <= 5) {
                ADD_FAILURE() << ordinal << " -> " << calendar.Text << " -> " << back.Text;
            }
        }
    }
    EXPECT_EQ(days, daynumber::DayNumberOf(9999, 12, 31));
    return differences;
}

// vtdate reads its own output: --iso twice gives back every ordinal date of
// the years 0001-9999.
TEST(EntryFormSweep, ReadsItsOwnIsoOutputBackForEveryDay)
{
    TEntryRules rules;
    rules.Iso = true;
    rules.Century = 2000;
    const std::string noTime[] = {""};
    EXPECT_EQ(ReadBackEveryDay(rules, noTime), 0);
}

// Every day as an ISO 8601 date-time gives the calendar date-time with its
// time as it came, whatever the style, and reads back.
TEST(EntryFormSweep, ReadsBackEveryDayAsADateTime)
{
    const std::string times[] = {"T00:00:00Z", "T23:59:60.5+14:00", "T12:30", "T06:07:08,123456789-03:30",
                                 "T06:07:08.123456Z"};
    for (const bool iso : {false, true}) {
        TEntryRules rules;
        rules.Iso = iso;
        rules.Century = 2000;
        EXPECT_EQ(ReadBackEveryDay(rules, times), 0) << (iso ? "--iso" : "");
    }
}

// Every result that --iso writes, vtdate reads back: the bare entries of the
// first and last hundred years whole, and every seventh year between, of
// every form, day counts 000-999 and months 00-13 with days 00-32 included.
TEST(EntryFormSweep, ReadsBackEveryIsoResultOfTheBareEntries)
{
    for (const bool y2k : {true, false}) {
        for (const std::int32_t century : {0, 1900, 2000, 9900}) {
            TEntryRules rules;
            rules.Iso = true;
            rules.TwoDigitYearIsY2K = y2k;
            rules.Century = century;
            int differences = 0;
            std::int64_t readBack = 0;
            const auto expectReadBack = [&](const std::string& entry) {
                const TAnswer result = AnswerOf(entry, rules);
                if (result.Outcome != TEntryOutcome::Converted) return;
                const TAnswer back = AnswerOf(result.Text, rules);
                const TAnswer again = AnswerOf(back.Text, rules);
                ++readBack;
                if ((back.Outcome != TEntryOutcome::Converted || again != result) && ++differences <= 5) {
                    ADD_FAILURE() << entry << " -> " << result.Text << " -> " << back.Text << " -> " << again.Text;
                }
            };
            constexpr int sampleStep = 7;
            for (int year = 0; year <= 9999; ++year) {
                if (year >= 100 && year < 9900 && year % sampleStep != 0) continue;
                const std::string yyyy = Digits(year, 4);
                for (int day = 0; day < 1000; ++day) expectReadBack(yyyy + Digits(day, 3));
                for (int month = 0; month < 14; ++month) {
                    for (int day = 0; day < 33; ++day) expectReadBack(yyyy + Digits(month, 2) + Digits(day, 2));
                }
            }
            for (int year = 0; year < 100; ++year) {
                const std::string yy = Digits(year, 2);
                for (int day = 0; day < 1000; ++day) expectReadBack(yy + Digits(day, 3));
                for (int month = 0; month < 14; ++month) {
                    for (int day = 0; day < 33; ++day) expectReadBack(yy + Digits(month, 2) + Digits(day, 2));
                }
            }
            EXPECT_EQ(differences, 0) << "century " << century << (y2k ? "" : " --no-y2k");
            EXPECT_GT(readBack, 1000000);
        }
    }
}

// With --count, every day of the calendar as its rata-die count and as its
// Excel serial gives its date as the date core computes it, and the date
// gives the count back.
TEST(EntryFormSweep, CountsEveryDayBothWays)
{
    for (const char* name : {"rata-die", "excel"}) {
        TEntryRules rules;
        rules.Iso = true;
        rules.Count = daycount::DayCountKindNamed(name);
        int differences = 0;
        for (std::int32_t day = rules.Count->FirstDayNumber; day <= daynumber::LastDayNumber; ++day) {
            const std::string count = std::to_string(*daycount::CountOfDayNumber(*rules.Count, day));
            const daynumber::TCalendarDate date = daynumber::CalendarDateOf(day);
            const std::string calendar = CalendarText(date.Year, date.Month, date.Day, '-');
            const TAnswer forward = AnswerOf(count, rules);
            const TAnswer back = AnswerOf(calendar, rules);
            if ((forward != TAnswer{TEntryOutcome::Converted, calendar} ||
                 back != TAnswer{TEntryOutcome::Converted, count}) &&
                ++differences <= 5) {
                ADD_FAILURE() << name << " " << count << " -> " << forward.Text << ", " << calendar << " -> " << back.Text;
            }
        }
        EXPECT_EQ(differences, 0) << name;
    }
}

// With --jde, every calendar date of 1900-2899 gives a CYYDDD that gives it
// back.
TEST(EntryFormSweep, ReadsItsOwnJdEdwardsOutputBackForEveryDay)
{
    TEntryRules rules;
    rules.Jde = true;
    rules.Strict = true;
    rules.Iso = true;
    int differences = 0;
    for (std::int32_t day = daynumber::DayNumberOf(1900, 1, 1); day <= daynumber::DayNumberOf(2899, 12, 31); ++day) {
        const daynumber::TCalendarDate date = daynumber::CalendarDateOf(day);
        const std::string calendar = CalendarText(date.Year, date.Month, date.Day, '-');
        const TAnswer jde = AnswerOf(calendar, rules);
        const TAnswer back = AnswerOf(jde.Text, rules);
        if (back != TAnswer{TEntryOutcome::Converted, calendar} && ++differences <= 5) {
            ADD_FAILURE() << calendar << " -> " << jde.Text << " -> " << back.Text;
        }
    }
    EXPECT_EQ(differences, 0);
}

// YYYY-DDD and its date-times convert by a short path of their own; it gives
// what the general path gives, result or refusal, for every year on the
// days where a year turns, every day of the years where the calendar's
// rules turn, with a byte spoilt at each place, under every style and
// --to.
TEST(EntryFormSweep, TheShortPathGivesWhatTheGeneralOneGives)
{
    // Of the zoned times, the shortest, the longest that are checked at once, and one past them.
    const std::string tails[] = {"",       "T14:03:07.123Z", "T23:59:60,5+14:00", "T24:00", "T14:03:07.1234567890Z",
                                 "T",      "x",              "T14:03:07Z",        "T23:59:60,123456Z",
                                 "T14:03:07.1234567Z"};
    const auto every = [](std::initializer_list<int> values) { return std::vector<int>(values); };
    std::vector<int> allDays;
    for (int day = 0; day < 1000; ++day) allDays.push_back(day);
    const std::vector<int> turningDays = every({0, 1, 59, 60, 365, 366, 367, 999});
    const std::vector<int> turningYears = every({0, 1, 4, 99, 100, 400, 1900, 2000, 2024, 2026, 9999});
    int differences = 0;
    const auto expectSame = [&](const std::string& entry, const TEntryRules& rules) {
        ExpectAsTheGeneralPath(entry, rules, differences);
    };
    for (const bool iso : {false, true}) {
        for (const TConversionTarget target :
             {TConversionTarget::Both, TConversionTarget::Calendar, TConversionTarget::Ordinal}) {
            TEntryRules rules;
            rules.Iso = iso;
            rules.Target = target;
            rules.Century = 2000;
            for (int year = 0; year <= 9999; ++year) {
                const bool turning = std::find(turningYears.begin(), turningYears.end(), year) != turningYears.end();
                for (const int day : turning ? allDays : turningDays) {
                    for (const char separator : {'-', '/'}) {
                        const std::string date = Digits(year, 4) + separator + Digits(day, 3);
                        for (const std::string& tail : tails) expectSame(date + tail, rules);
                    }
                }
            }
            // Each place spoilt: not a digit, a digit's neighbours, a byte
            // whose low bits are a digit's.
            for (std::size_t place = 0; place < 9; ++place) {
                for (const char spoilt : {'/', ':', char{'0' - 1}, char{'9' + 1}, 'a', ' ', '\0', static_cast<char>(0xB5)}) {
                    for (const std::string& tail : tails) {
                        std::string entry = "2024-366" + tail;
                        if (place < entry.size()) entry[place] = spoilt;
                        expectSame(entry, rules);
                    }
                }
            }
        }
    }
    EXPECT_EQ(differences, 0);
}

// Counts of days convert by a short path of their own where they need no
// rule beyond their kind's offset; for every kind, style and --to it gives
// what the general path gives, result or refusal: at each end of the
// kind's counts and of the short path's, around Excel's phantom day, across
// the calendar, with leading zeros, a sign, and a byte spoilt.
TEST(EntryFormSweep, TheShortPathOfCountsGivesWhatTheGeneralOneGives)
{
    int differences = 0;
    const auto expectSame = [&](const std::string& entry, const TEntryRules& rules) {
        ExpectAsTheGeneralPath(entry, rules, differences);
    };
    for (const daycount::TDayCountKind& kind : daycount::DayCountKinds) {
        const std::int64_t first = daycount::FirstCountOf(kind);
        const std::int64_t last = daycount::LastCountOf(kind);
        std::vector<std::int64_t> counts;
        for (const std::int64_t edge : {first, last, std::int64_t{0}, kind.PhantomDayAfter + kind.Offset}) {
            for (std::int64_t count = edge - 3; count <= edge + 3; ++count) counts.push_back(count);
        }
        for (std::int64_t count = first; count <= last; count += 997) counts.push_back(count);
        for (const std::int64_t count : {std::int64_t{99999999}, std::int64_t{999999999}, std::int64_t{1000000000}}) {
            counts.push_back(count);
        }
        for (const bool iso : {false, true}) {
            for (const TConversionTarget target :
                 {TConversionTarget::Both, TConversionTarget::Calendar, TConversionTarget::Ordinal}) {
                TEntryRules rules;
                rules.Iso = iso;
                rules.Target = target;
                rules.Count = &kind;
                for (const std::int64_t count : counts) {
                    const std::string text = std::to_string(count);
                    expectSame(text, rules);
                    expectSame("00" + text, rules);
                    expectSame("+" + text, rules);
                    for (std::size_t place = 0; place < text.size(); ++place) {
                        for (const char spoilt : {'/', ':', 'a', ' ', '\0', static_cast<char>(0xB5)}) {
                            std::string entry = text;
                            entry[place] = spoilt;
                            expectSame(entry, rules);
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(differences, 0);
}

std::string WeekText(const weekdate::TWeekDate& date)
{
    return Digits(date.Year, 4) + "-W" + Digits(date.Week, 2) + "-" + std::to_string(date.Weekday);
}

// Every year's ends, where the week-year and the calendar year part: the
// days from December 25 to January 7 of every year 0001-9999 go to their
// week dates from every form, under --to week, and back from them to the
// calendar and ordinal dates; the week after each year's last is refused.
TEST(EntryFormSweep, WeekDatesAtEveryYearsEnds)
{
    TEntryRules toWeek;
    toWeek.Target = TConversionTarget::Week;
    TEntryRules iso;
    iso.Iso = true;
    TEntryRules toOrdinal = iso;
    toOrdinal.Target = TConversionTarget::Ordinal;
    int differences = 0;
    const auto expect = [&](const std::string& entry, const TEntryRules& rules, const TAnswer& expected) {
        const TAnswer answer = AnswerOf(entry, rules);
        if (answer != expected && ++differences <= 5) {
            ADD_FAILURE() << entry << " gives " << answer.Text << ", not " << expected.Text;
        }
    };
    for (std::int32_t year = daynumber::FirstYear; year <= daynumber::LastYear; ++year) {
        const std::int32_t newYear = daynumber::DayNumberOf(year, 1, 1);
        for (std::int32_t day = newYear - 7; day < newYear + 7; ++day) {
            if (day < daynumber::FirstDayNumber) continue;
            const daynumber::TCalendarDate date = daynumber::CalendarDateOf(day);
            const std::int32_t dayOfYear = day - daynumber::DayNumberOf(date.Year, 1, 1) + 1;
            const std::string calendar = CalendarText(date.Year, date.Month, date.Day, '-');
            const std::string ordinal = Digits(date.Year, 4) + "-" + Digits(dayOfYear, 3);
            const weekdate::TWeekDate week = weekdate::WeekDateOf(day);
            const std::string weekText = WeekText(week);
            const TAnswer converted{TEntryOutcome::Converted, weekText};
            expect(calendar, toWeek, converted);
            expect(ordinal, toWeek, converted);
            expect(calendar.substr(0, 4) + calendar.substr(5, 2) + calendar.substr(8, 2), toWeek, converted);
            expect(calendar + "T12:00Z", toWeek, {TEntryOutcome::Converted, weekText + "T12:00Z"});
            expect(weekText, iso, {TEntryOutcome::Converted, calendar});
            expect(weekText.substr(0, 4) + weekText.substr(5, 3) + weekText.substr(9), iso,
                   {TEntryOutcome::Converted, calendar});
            expect(weekText, toOrdinal, {TEntryOutcome::Converted, ordinal});
            expect(weekText, toWeek, {TEntryOutcome::Kept, ""});
        }
        const std::string pastTheLastWeek =
            Digits(year, 4) + "-W" + Digits(weekdate::WeeksInYear(year) + 1, 2) + "-1";
        expect(pastTheLastWeek, iso, {TEntryOutcome::NotAnEntry, ""});
    }
    EXPECT_EQ(differences, 0);
}

// Week dates and --to week take the common route too; it gives what the
// general path gives, result or refusal, for every week and weekday in and
// out of range of the years where the calendar turns, and for the forms
// --to week takes with a byte spoilt at each place, under every style and
// --to.
TEST(EntryFormSweep, TheShortPathOfWeekDatesGivesWhatTheGeneralOneGives)
{
    int differences = 0;
    const auto expectSame = [&](const std::string& entry, const TEntryRules& rules) {
        ExpectAsTheGeneralPath(entry, rules, differences);
    };
    std::vector<std::string> entries;
    for (const int year : {0, 1, 2, 99, 100, 400, 1900, 2000, 2004, 2020, 2024, 2025, 2026, 9998, 9999}) {
        for (int week = 0; week <= 54; ++week) {
            for (int weekday = 0; weekday <= 9; ++weekday) {
                entries.push_back(Digits(year, 4) + "-W" + Digits(week, 2) + "-" + std::to_string(weekday));
            }
        }
        for (const int day : {0, 1, 365, 366, 367}) entries.push_back(Digits(year, 4) + "-" + Digits(day, 3));
        for (const char* monthDay : {"-01-01", "-02-29", "-12-31", "-13-01", "/12/31", "-12/31"}) {
            entries.push_back(Digits(year, 4) + monthDay);
        }
    }
    for (const std::string base : {"2026-W53-5", "2026-12-17", "2026/12/17", "2026-351", "2026/351"}) {
        for (std::size_t place = 0; place < base.size(); ++place) {
            for (const char spoilt : {'/', '-', ':', 'W', 'w', 'a', ' ', '\0', static_cast<char>(0xB5)}) {
                std::string entry = base;
                entry[place] = spoilt;
                entries.push_back(entry);
            }
        }
    }
    for (const bool iso : {false, true}) {
        for (const TConversionTarget target : {TConversionTarget::Both, TConversionTarget::Calendar,
                                               TConversionTarget::Ordinal, TConversionTarget::Week}) {
            TEntryRules rules;
            rules.Iso = iso;
            rules.Target = target;
            rules.Century = 2000;
            for (const std::string& entry : entries) expectSame(entry, rules);
        }
    }
    EXPECT_EQ(differences, 0);
}

}  // namespace
