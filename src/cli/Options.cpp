#include "cli/Options.h"

#include <cstddef>
#include <string>

#include "cli/OptionModes.h"
#include "cli/results/EscapedText.h"
#include "date/DayNumber.h"
#include "date/TwoDigitYear.h"

namespace {

// One to four ASCII digits naming a year from 1 to 9999.
std::optional<int> YearOf(std::string_view text) noexcept
{
    if (text.empty() || text.size() > 4) return std::nullopt;
    int year = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        year = year * 10 + (c - '0');
    }
    if (year < daynumber::FirstYear || year > daynumber::LastYear) return std::nullopt;
    return year;
}

// The most fields a line is searched through: far more than any table has.
constexpr std::uint32_t LastField = 999999999;

// A field number, 1..LastField, in ASCII digits.
std::optional<std::uint32_t> FieldOf(std::string_view text) noexcept
{
    if (text.empty() || text.size() > 9) return std::nullopt;
    std::uint32_t field = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        field = field * 10 + static_cast<std::uint32_t>(c - '0');
    }
    if (field < 1 || field > LastField) return std::nullopt;
    return field;
}

// One byte that can part fields: not the line's end, and not the quote.
std::optional<char> DelimiterOf(std::string_view text) noexcept
{
    if (text.size() != 1 || text[0] == '\n' || text[0] == '\r' || text[0] == '"') return std::nullopt;
    return text[0];
}

// The target that --to names.
std::optional<TConversionTarget> TargetOf(std::string_view text) noexcept
{
    if (text == "calendar") return TConversionTarget::Calendar;
    if (text == "ordinal") return TConversionTarget::Ordinal;
    if (text == "week") return TConversionTarget::Week;
    return std::nullopt;
}

// The option an argument names, as "--name", or as "--name=VALUE" for one
// that takes a value.
const TOptionName* OptionNamed(std::string_view argument) noexcept
{
    for (const TOptionName& name : OptionNames) {
        if (argument == name.Name) return &name;
        if (name.TakesValue && argument.starts_with(name.Name) && argument.size() > name.Name.size() &&
            argument[name.Name.size()] == '=') {
            return &name;
        }
    }
    return nullptr;
}

// The value of the option at arguments[i], taken from the next argument when
// not given with '=', and i moved past it; none when there is no next
// argument.
std::optional<std::string_view> TakeValue(const TOptionName& name, std::span<const std::string_view> arguments,
                                          std::size_t& i) noexcept
{
    if (arguments[i] != name.Name) return arguments[i].substr(name.Name.size() + 1);
    if (i + 1 == arguments.size()) return std::nullopt;
    return arguments[++i];
}

// The value's message: what was needed, and what was given instead.
std::string BadValue(std::string_view needed, std::optional<std::string_view> given)
{
    std::string message(needed);
    if (given) message += ", not " + Quoted(*given);
    return message;
}

// An option's value into the options; false with the message when it is bad.
bool TakeValueOf(TOption option, std::optional<std::string_view> value, TOptions& options, std::string& error)
{
    switch (option) {
    case TOption::Year:
        options.Year = value ? YearOf(*value) : std::nullopt;
        if (!options.Year) error = BadValue("--year needs a year from 1 to 9999", value);
        return options.Year.has_value();
    case TOption::Field: {
        const std::optional<std::uint32_t> field = value ? FieldOf(*value) : std::nullopt;
        if (!field) error = BadValue("--field needs a field number from 1 to " + std::to_string(LastField), value);
        options.Field = field.value_or(0);
        return field.has_value();
    }
    case TOption::Delimiter: {
        const std::optional<char> delimiter = value ? DelimiterOf(*value) : std::nullopt;
        if (!delimiter) error = BadValue("--delimiter needs one byte other than a quote or a line end", value);
        options.Delimiter = delimiter.value_or(options.Delimiter);
        return delimiter.has_value();
    }
    case TOption::Count: {
        options.Rules.Count = value ? daycount::DayCountKindNamed(*value) : nullptr;
        if (!options.Rules.Count) {
            std::string needed = "--count needs one of";
            for (const std::string_view name : daycount::DayCountKindNames) {
                needed += ' ';
                needed += name;
            }
            error = BadValue(needed, value);
        }
        return options.Rules.Count != nullptr;
    }
    case TOption::To: {
        const std::optional<TConversionTarget> target = value ? TargetOf(*value) : std::nullopt;
        if (!target) error = BadValue("--to needs calendar, ordinal or week", value);
        options.Rules.Target = target.value_or(TConversionTarget::Both);
        return target.has_value();
    }
    default:
        return true;
    }
}

void Switch(TOption option, TOptions& options) noexcept
{
    switch (option) {
    case TOption::NoY2K: options.Rules.TwoDigitYearIsY2K = false; break;
    case TOption::Iso: options.Rules.Iso = true; break;
    case TOption::Strict: options.Rules.Strict = true; break;
    case TOption::Jde: options.Rules.Jde = true; break;
    case TOption::Header: options.Header = true; break;
    case TOption::Countdown: options.Countdown = true; break;
    case TOption::Help: options.Help = true; break;
    case TOption::Version: options.Version = true; break;
    default: break;
    }
}

}  // namespace

namespace {

// --help and --version go with every option, and with one that is wrong or
// lacks its value: they print and end, and nothing else is looked at.
bool TakeInformative(std::span<const std::string_view> arguments, TOptions& options) noexcept
{
    for (const std::string_view argument : arguments) {
        if (argument == "--") break;
        if (argument == NameOf(TOption::Help)) options.Help = true;
        if (argument == NameOf(TOption::Version)) options.Version = true;
    }
    if (options.Help) options.Given.Add(TOption::Help);
    if (options.Version) options.Given.Add(TOption::Version);
    return options.Help || options.Version;
}

}  // namespace

bool ParseOptions(std::span<const std::string_view> arguments, TOptions& options, std::string& error)
{
    if (TakeInformative(arguments, options)) return true;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (optionsEnded || argument.size() < 2 || argument.front() != '-') {
            options.Entries.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        const TOptionName* const name = OptionNamed(argument);
        if (name == nullptr) {
            error = "unknown option " + Quoted(argument) + " (vtdate --help lists the options)";
            return false;
        }
        options.Given.Add(name->Option);
        if (name->TakesValue) {
            if (!TakeValueOf(name->Option, TakeValue(*name, arguments, i), options, error)) return false;
        } else {
            Switch(name->Option, options);
        }
    }
    if (const std::optional<std::string> conflict = ConflictOf(options)) {
        error = *conflict;
        return false;
    }
    return true;
}

TEntryRules RulesOfRun(const TOptions& options, std::optional<int> yearOfToday) noexcept
{
    TEntryRules rules = options.Rules;
    if (const std::optional<int> year = options.Year ? options.Year : yearOfToday) {
        rules.Century = twodigityear::CenturyOf(*year);
    }
    return rules;
}
