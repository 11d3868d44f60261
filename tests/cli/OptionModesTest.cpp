// Options that mean nothing for the mode a command line asks for are usage
// errors: every pair of options, and each option with an entry, is run
// against the table of modes, and the refusals that users meet first are
// spelled out.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UsageErrors.h"
#include "VtDateRun.h"
#include "cli/OptionModes.h"

namespace {

// Runs vtdate with single options, with and without an entry, and with pairs of options, and
// compares each outcome with what ModeRules() allows. TableTakes finds the mode the options ask
// for and looks them up in its rule; for pairs, ConflictBeyondTheTable then rules out the
// combinations the table does not cover. The runs show agreement with the table, while the
// countdown messages at the end are written out and do not depend on it.
struct TGiven {
    TOption Option;
    std::vector<std::string> Arguments;
};

// Each option with a value that is good on its own.
const std::vector<TGiven> Givens = {
    {TOption::Year, {"--year", "1999"}},    {TOption::NoY2K, {"--no-y2k"}},
    {TOption::Iso, {"--iso"}},              {TOption::Strict, {"--strict"}},
    {TOption::Jde, {"--jde"}},              {TOption::To, {"--to", "ordinal"}},
    {TOption::Count, {"--count", "excel"}},
    {TOption::InText, {"--in-text"}},       {TOption::Field, {"--field", "2"}},
    {TOption::Delimiter, {"--delimiter", ";"}}, {TOption::Header, {"--header"}},
    {TOption::Countdown, {"--countdown"}},
};

// Pairs that no mode refuses but that still mean nothing together.
bool ConflictBeyondTheTable(TOption a, TOption b)
{
    // Matches in either order, since the caller passes options as Givens lists them: --year comes
    // before --jde there, yet it is pair(Jde, Year) that catches them.
    const auto pair = [&](TOption x, TOption y) { return (a == x && b == y) || (a == y && b == x); };
    return pair(TOption::Jde, TOption::Year) || pair(TOption::Jde, TOption::NoY2K) ||
           pair(TOption::Count, TOption::Jde) || pair(TOption::Count, TOption::Year) ||
           pair(TOption::Count, TOption::NoY2K) || pair(TOption::Count, TOption::Strict);
}

// The reference outlives the local rules, so ModeRules() must give a view of lasting storage. The
// search result is dereferenced unchecked: each mode asked for needs a rule in the table.
const TModeRule& RuleOfMode(TMode mode)
{
    const auto rules = ModeRules();
    return *std::find_if(rules.begin(), rules.end(), [&](const TModeRule& rule) { return rule.Mode == mode; });
}

// The order of the tests is a precedence. --countdown with --field gives Countdown, whose rule
// then refuses --field; testing Field first would blame the wrong option.
TMode ModeAskedFor(const std::vector<TOption>& options, bool withEntry)
{
    const auto has = [&](TOption option) { return std::find(options.begin(), options.end(), option) != options.end(); };
    if (has(TOption::Countdown)) return TMode::Countdown;
    if (has(TOption::InText)) return TMode::Text;
    if (has(TOption::Field)) return TMode::Field;
    return withEntry ? TMode::Entries : TMode::Lines;
}

bool TableTakes(const std::vector<TOption>& options, bool withEntry)
{
    const TModeRule& rule = RuleOfMode(ModeAskedFor(options, withEntry));
    // An entry can be refused although the option itself fits its mode, as with --countdown and
    // 1999365.
    if (withEntry && !rule.TakesEntries) return false;
    return std::all_of(options.begin(), options.end(), [&](TOption option) { return rule.Takes.Has(option); });
}

// A usage error says so with exit code 2 and does nothing else; anything
// else ran.
void ExpectRunAsTheTableSays(const std::vector<std::string>& arguments, bool takes)
{
    std::string command = "vtdate";
    for (const std::string& argument : arguments) command += " " + argument;
    SCOPED_TRACE(command);
    const TRunResult run = RunVtDateWith(arguments, "1999365\n", In1999);
    if (takes) {
        // Exit code 1 passes too: a taken option may still refuse the input line, as --jde does
        // with the seven digits of 1999365.
        EXPECT_NE(run.ExitCode, 2) << run.Errors;
    } else {
        EXPECT_EQ(run.ExitCode, 2);
        EXPECT_EQ(run.Output, "");
        EXPECT_TRUE(run.Errors.starts_with("vtdate: --")) << run.Errors;
    }
}

TEST(OptionModes, EveryPairOfOptionsAndEveryOptionWithAnEntryRunsAsTheTableSays)
{
    for (std::size_t i = 0; i < Givens.size(); ++i) {
        for (const bool withEntry : {false, true}) {
            std::vector<std::string> arguments = Givens[i].Arguments;
            if (withEntry) arguments.push_back("1999365");
            ExpectRunAsTheTableSays(arguments, TableTakes({Givens[i].Option}, withEntry));
        }
        // Starting at i + 1 runs each pair once, in the order of Givens: 12 options make 66 pairs.
        for (std::size_t j = i + 1; j < Givens.size(); ++j) {
            std::vector<std::string> arguments = Givens[i].Arguments;
            arguments.insert(arguments.end(), Givens[j].Arguments.begin(), Givens[j].Arguments.end());
            // Pairs run without an entry, so the mode is Lines unless one of the two selects
            // another.
            const bool takes = TableTakes({Givens[i].Option, Givens[j].Option}, false) &&
                               !ConflictBeyondTheTable(Givens[i].Option, Givens[j].Option);
            ExpectRunAsTheTableSays(arguments, takes);
        }
    }
}

TEST(OptionModes, HelpAndVersionGoWithEverything)
{
    for (const TGiven& given : Givens) {
        for (const char* informative : {"--help", "--version"}) {
            std::vector<std::string> arguments = given.Arguments;
            // Placed before an entry, so even --countdown with 1999365, a usage error otherwise,
            // must end with code 0.
            arguments.push_back(informative);
            arguments.push_back("1999365");
            SCOPED_TRACE(arguments.front() + " " + informative);
            const TRunResult run = RunVtDateWith(arguments);
            EXPECT_EQ(run.ExitCode, 0);
            EXPECT_EQ(run.Errors, "");
        }
    }
}

TEST(OptionModes, CountdownTakesNothingElse)
{
    // --header and --iso stand before --countdown here: the message names the other option
    // whichever comes first.
    ExpectUsageErrors({
        {{"--countdown", "--field", "2"}, "--field has no meaning with --countdown"},
        {{"--countdown", "--delimiter", ","}, "--delimiter has no meaning with --countdown"},
        {{"--header", "--countdown"}, "--header has no meaning with --countdown"},
        {{"--countdown", "--jde"}, "--jde has no meaning with --countdown"},
        {{"--countdown", "--strict"}, "--strict has no meaning with --countdown"},
        {{"--iso", "--countdown"}, "--iso has no meaning with --countdown"},
        {{"--countdown", "--year", "1999"}, "--year has no meaning with --countdown"},
        {{"--countdown", "1999365"}, "--countdown takes no entries: it counts the days from today's date"},
    });
}

}  // namespace
