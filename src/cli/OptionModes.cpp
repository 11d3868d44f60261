#include "cli/OptionModes.h"

#include "cli/Options.h"
#include "cli/results/EscapedText.h"

namespace {

// What the conversions of entries take, wherever the entries come from.
constexpr TOptionSet EntryOptions = {TOption::Year, TOption::NoY2K, TOption::Iso, TOption::Strict, TOption::Jde,
                                     TOption::To,   TOption::Count};
// What every mode takes: they print their text and end the run.
constexpr TOptionSet Informative = {TOption::Help, TOption::Version};

constexpr TModeRule Rules[] = {
    {TMode::Entries, "entries on the command line", EntryOptions.With(Informative), true},
    {TMode::Lines, "standard input", EntryOptions.With(Informative), false},
    {TMode::Field, "--field", EntryOptions.With({TOption::Field, TOption::Delimiter, TOption::Header}).With(Informative),
     false},
    {TMode::Text, "--in-text", TOptionSet{TOption::InText, TOption::Iso, TOption::To}.With(Informative), false},
    {TMode::Countdown, "--countdown", TOptionSet{TOption::Countdown}.With(Informative), false},
};

const TModeRule& RuleOf(TMode mode) noexcept
{
    for (const TModeRule& rule : Rules) {
        if (rule.Mode == mode) return rule;
    }
    return Rules[0];
}

// Of a mode named by its own option: whether the name is that option.
constexpr bool IsOptionName(std::string_view name) noexcept
{
    return name.starts_with("--");
}

// An option that the mode asked for does not take: said as what it goes with
// when the mode is the plain one, else as meaningless for the mode.
std::string RefusedOption(TOption option, const TModeRule& rule)
{
    const std::string name(NameOf(option));
    if (rule.Mode == TMode::Text && (option == TOption::Year || option == TOption::NoY2K || option == TOption::Jde)) {
        return name + " has no meaning with --in-text: it reads only four-digit years";
    }
    if (IsOptionName(rule.Name)) return name + " has no meaning with " + std::string(rule.Name);
    for (const TModeRule& other : Rules) {
        if (IsOptionName(other.Name) && other.Takes.Has(option)) return name + " goes with " + std::string(other.Name);
    }
    return name + " has no meaning with " + std::string(rule.Name);
}

std::string RefusedEntries(const TModeRule& rule)
{
    if (rule.Mode == TMode::Field || rule.Mode == TMode::Text) {
        return std::string(rule.Name) + " converts standard input, not entries on the command line";
    }
    return std::string(rule.Name) + " takes no entries: it counts the days from today's date";
}

// In field mode the rest of the line is kept byte for byte: a delimiter that
// a result may hold would make new fields of it.
std::optional<std::string> DelimiterInResults(const TOptions& options)
{
    const char delimiter = options.Delimiter;
    const std::string named = "--delimiter " + Quoted({&delimiter, 1});
    if (delimiter >= '0' && delimiter <= '9') {
        return named + " is a digit, and every result holds digits: the converted field would part the line anew";
    }
    // The rules' own answer; the current year does not change what they write.
    const TEntryRules rules = RulesOfRun(options, std::nullopt);
    switch (ResultsHolding(delimiter, rules)) {
    case TResultsHolding::Nothing: return std::nullopt;
    case TResultsHolding::NegativeCounts:
        return named + " stands in the counts below 0 that --count " + std::string(options.Rules.Count->Name) +
               " writes, which would part the line anew: choose another delimiter";
    case TResultsHolding::IsoOrdinalDates:
        return named + " stands in every ordinal date that --iso writes (1999-365), which would part the line anew:"
                       " leave out --iso, or choose another delimiter";
    case TResultsHolding::WeekDates:
        return named + " stands in every week date that --to week writes (1999-W52-5), which would part the line"
                       " anew: choose another delimiter";
    case TResultsHolding::WeekOrdinalDates:
        return std::nullopt;  // only a week date's ordinal date: its field is refused
    case TResultsHolding::Dates: break;
    }
    if (!rules.Iso) {
        return named + " stands in every calendar date written (1999/12/31), which would part the line anew:"
                       " add --iso, or choose another delimiter";
    }
    return named + " stands in every date that --iso writes (1999-12-31), which would part the line anew:"
                   " leave out --iso, or choose another delimiter";
}

}  // namespace

std::span<const TModeRule> ModeRules() noexcept
{
    return Rules;
}

TMode ModeOf(const TOptions& options) noexcept
{
    if (options.Given.Has(TOption::Countdown)) return TMode::Countdown;
    if (options.Given.Has(TOption::InText)) return TMode::Text;
    if (options.Given.Has(TOption::Field)) return TMode::Field;
    return options.Entries.empty() ? TMode::Lines : TMode::Entries;
}

std::optional<std::string> ConflictOf(const TOptions& options)
{
    if (options.Given.Has(TOption::Help) || options.Given.Has(TOption::Version)) return std::nullopt;
    const TModeRule& rule = RuleOf(ModeOf(options));
    if (!rule.TakesEntries && !options.Entries.empty()) return RefusedEntries(rule);
    for (const TOptionName& name : OptionNames) {
        if (options.Given.Has(name.Option) && !rule.Takes.Has(name.Option)) return RefusedOption(name.Option, rule);
    }
    if (options.Rules.Count != nullptr) {
        for (const TOption option : {TOption::Jde, TOption::Year, TOption::NoY2K, TOption::Strict}) {
            if (options.Given.Has(option)) {
                return std::string(NameOf(option)) +
                       " has no meaning with --count: counts are whole numbers, and dates take a four-digit year"
                       " and no roll-over";
            }
        }
    }
    if (options.Rules.Jde && options.Rules.Target == TConversionTarget::Week) {
        return "--to week has no meaning with --jde: JD Edwards dates convert to and from calendar dates";
    }
    if (options.Rules.Jde && options.Year) return "--year has no meaning with --jde: its years are written whole";
    if (options.Rules.Jde && !options.Rules.TwoDigitYearIsY2K) return "--no-y2k has no meaning with --jde: its years are written whole";
    if (rule.Mode == TMode::Field) return DelimiterInResults(options);
    return std::nullopt;
}
