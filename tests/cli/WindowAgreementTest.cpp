// vtdate's direct path for digit entries against the window's text path
// (ConvertOrdinalDate, ConvertCalendarDate), entry by entry: the same result
// text, or a refusal with the same message. Every entry of 5, 6 and 7 digits,
// and of 8 digits every year 0000-9999 with the months 00-19 and the days
// 00-39; under both year options, for current years at the edges of their
// centuries and one below 100, in both styles, each with and without
// --strict.
#include <cstddef>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "cli/forms/EntryForms.h"
#include "date/ConvertErrors.h"
#include "date/OrdinalConversion.h"
#include "date/TwoDigitYear.h"

namespace {

constexpr int CurrentYears[] = {1999, 2000, 2026, 2099, 42};

// vtdate's rules for the window's options.
TEntryRules RulesOf(const TConversionOptions& options)
{
    TEntryRules rules;
    rules.TwoDigitYearIsY2K = options.TwoDigitYearIsY2K;
    rules.Strict = options.Strict;
    rules.Iso = options.Style == TResultStyle::Iso;
    rules.Century = twodigityear::CenturyOf(options.CurrentYear);
    return rules;
}

TConversion WindowConversion(std::string_view entry, const TConversionOptions& options)
{
    return EntryFormOf(entry) == TEntryForm::OrdinalDate ? ConvertOrdinalDate(entry, options)
                                                         : ConvertCalendarDate(entry, options);
}

// What the direct path made of an entry: "=result" or the refusal's message.
std::string DirectAnswer(std::string_view entry, const TEntryRules& rules)
{
    char out[ResultCapacity];
    const TEntryResult result = ConvertEntry(entry, rules, out);
    const std::string_view text(out, result.Size);
    switch (result.Outcome) {
    case TEntryOutcome::Converted: return "=" + std::string(text);
    case TEntryOutcome::NotADate: return NotADateMessage(text);
    case TEntryOutcome::NeedsCurrentYear: return "needs the current year";
    case TEntryOutcome::NotAnEntry: return "not an entry";
    case TEntryOutcome::OutsideJdeYears: return "outside JD Edwards' years";
    case TEntryOutcome::PastIsoYears: return "past ISO 8601's years";
    case TEntryOutcome::Kept: return "kept";
    default: return "a refusal of --count";
    }
    return "no outcome";
}

// The same result text, or the same message: the same error naming the same
// text. Compared without building either, so that millions of entries pass
// quickly.
bool Agree(const TConversion& window, std::string_view entry, const TEntryRules& rules)
{
    char out[ResultCapacity];
    const TEntryResult direct = ConvertEntry(entry, rules, out);
    // A day after 9999-12-31 has no ISO 8601 date without a sign: vtdate
    // refuses what the window's path writes with a fifth year digit.
    constexpr std::size_t isoDateLength = 10;  // yyyy-mm-dd
    if (rules.Iso && window.Succeeded() && window.Text().size() > isoDateLength) {
        return direct.Outcome == TEntryOutcome::PastIsoYears;
    }
    const bool sameOutcome = window.Succeeded() ? direct.Outcome == TEntryOutcome::Converted
                                                : window.Error() == TConversionError::NotADate &&
                                                      direct.Outcome == TEntryOutcome::NotADate;
    return sameOutcome && window.Text() == std::string_view(out, direct.Size);
}

// Calls check(entry) for every entry of the given digit ranges, the first
// digits first: ranges {10, 10} gives 00..99.
template <typename TCheck>
void ForEachEntry(std::string_view limits, TCheck check)
{
    std::string entry(limits.size(), '0');
    for (;;) {
        check(std::string_view(entry));
        std::size_t i = entry.size();
        while (i > 0) {
            --i;
            if (++entry[i] - '0' < limits[i] - 'a') break;
            entry[i] = '0';
            if (i == 0) return;
        }
    }
}

// The ranges of each digit as letters: 'a' + the count of values it takes.
void ExpectBothPathsAgree(std::string_view limits)
{
    for (const int currentYear : CurrentYears) {
        for (const bool y2k : {true, false}) {
            for (const TResultStyle style : {TResultStyle::Label, TResultStyle::Iso}) {
                for (const bool strict : {false, true}) {
                    const TConversionOptions options{y2k, currentYear, strict, style};
                    const TEntryRules rules = RulesOf(options);
                    SCOPED_TRACE("current year " + std::to_string(currentYear) + (y2k ? ", 00-50 is Y2K" : "") +
                                 (strict ? ", --strict" : "") + (style == TResultStyle::Iso ? ", --iso" : ""));
                    int differences = 0;
                    long entries = 0;
                    ForEachEntry(limits, [&](std::string_view entry) {
                        ++entries;
                        const TConversion window = WindowConversion(entry, options);
                        if (!Agree(window, entry, rules) && ++differences <= 5) {
                            ADD_FAILURE() << entry << ": window "
                                          << (window.Succeeded() ? "=" + std::string(window.Text())
                                                                 : window.Message())
                                          << ", direct " << DirectAnswer(entry, rules);
                        }
                    });
                    EXPECT_EQ(differences, 0) << "of " << entries << " entries";
                }
            }
        }
    }
}

TEST(WindowAgreement, EveryFiveDigitEntry) { ExpectBothPathsAgree("kkkkk"); }
TEST(WindowAgreement, EverySixDigitEntry) { ExpectBothPathsAgree("kkkkkk"); }
TEST(WindowAgreement, EverySevenDigitEntry) { ExpectBothPathsAgree("kkkkkkk"); }
// Months 00-19 and days 00-39 hold every way a month or a day can be wrong.
TEST(WindowAgreement, EveryYearWithMonths00To19AndDays00To39) { ExpectBothPathsAgree("kkkkceek"); }

// Without a current year, exactly the entries whose year takes the current
// century are refused; the others convert as with any current year.
TEST(WindowAgreement, WithoutACurrentYearOnlyYearsOfTheCurrentCenturyAreRefused)
{
    for (const bool y2k : {true, false}) {
        TEntryRules rules = RulesOf({y2k, 1999});
        TEntryRules unknown = rules;
        unknown.Century.reset();
        int differences = 0;
        for (const std::string_view limits : {"kkkkk", "kkkkkk", "kkkkbkk", "kkkkbkbk"}) {
            ForEachEntry(limits, [&](std::string_view entry) {
                const bool twoDigitYear = entry.size() <= 6;
                const int year = twoDigitYear ? (entry[0] - '0') * 10 + (entry[1] - '0')
                                              : std::stoi(std::string(entry.substr(0, 4)));
                const bool takesCentury =
                    twoDigitYear ? !(y2k && year <= 50) : entry.size() == 7 && year < 100;
                const std::string expected = takesCentury ? "needs the current year" : DirectAnswer(entry, rules);
                if (DirectAnswer(entry, unknown) != expected && ++differences <= 5) {
                    ADD_FAILURE() << entry << (y2k ? " (00-50 is Y2K)" : "") << ": " << DirectAnswer(entry, unknown);
                }
            });
        }
        EXPECT_EQ(differences, 0);
    }
}

}  // namespace
