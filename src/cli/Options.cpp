#include "cli/Options.h"

#include <cstddef>

#include "cli/results/EscapedText.h"
#include "date/DayNumber.h"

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

// An option that takes a value, as "--name VALUE" or "--name=VALUE".
class TValuedOption {
public:
    explicit constexpr TValuedOption(std::string_view name) noexcept : FName(name) {}

    constexpr bool Names(std::string_view argument) const noexcept
    {
        return argument == FName || (argument.starts_with(FName) && argument.size() > FName.size() &&
                                     argument[FName.size()] == '=');
    }

    // The value of the option at arguments[i], taken from the next argument
    // when not given with '=', and i moved past it; none when there is no
    // next argument.
    constexpr std::optional<std::string_view> TakeValue(std::span<const std::string_view> arguments, std::size_t& i) const noexcept
    {
        if (arguments[i] != FName) return arguments[i].substr(FName.size() + 1);
        if (i + 1 == arguments.size()) return std::nullopt;
        return arguments[++i];
    }

private:
    std::string_view FName;
};

constexpr TValuedOption YearOption("--year");
constexpr TValuedOption FieldOption("--field");
constexpr TValuedOption DelimiterOption("--delimiter");

constexpr std::string_view YearNeeded = "--year needs a year from 1 to 9999";
constexpr std::string_view FieldNeeded = "--field needs a field number from 1";
constexpr std::string_view DelimiterNeeded = "--delimiter needs one byte other than a quote or a line end";

// The value's message: what was needed, and what was given instead.
std::string BadValue(std::string_view needed, std::optional<std::string_view> given)
{
    std::string message(needed);
    if (given) message += ", not " + Quoted(*given);
    return message;
}

// Options that mean nothing together: the message, or nothing when the
// options go together.
std::optional<std::string> ConflictOf(const TOptions& options, bool delimiterGiven)
{
    if (options.Jde && options.Year) return "--year has no meaning with --jde: its years are written whole";
    if (options.Jde && !options.TwoDigitYearIsY2K) return "--no-y2k has no meaning with --jde: its years are written whole";
    if (options.Field == 0 && delimiterGiven) return "--delimiter goes with --field";
    if (options.Field == 0 && options.Header) return "--header goes with --field";
    if (options.Field != 0 && !options.Entries.empty()) {
        return "--field converts standard input, not entries on the command line";
    }
    return std::nullopt;
}

}  // namespace

bool ParseOptions(std::span<const std::string_view> arguments, TOptions& options, std::string& error)
{
    bool optionsEnded = false;
    bool delimiterGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (optionsEnded || argument.size() < 2 || argument.front() != '-') {
            options.Entries.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (YearOption.Names(argument)) {
            const std::optional<std::string_view> value = YearOption.TakeValue(arguments, i);
            options.Year = value ? YearOf(*value) : std::nullopt;
            if (!options.Year) {
                error = BadValue(YearNeeded, value);
                return false;
            }
        } else if (FieldOption.Names(argument)) {
            const std::optional<std::string_view> value = FieldOption.TakeValue(arguments, i);
            const std::optional<std::uint32_t> field = value ? FieldOf(*value) : std::nullopt;
            if (!field) {
                error = BadValue(FieldNeeded, value);
                return false;
            }
            options.Field = *field;
        } else if (DelimiterOption.Names(argument)) {
            const std::optional<std::string_view> value = DelimiterOption.TakeValue(arguments, i);
            const std::optional<char> delimiter = value ? DelimiterOf(*value) : std::nullopt;
            if (!delimiter) {
                error = BadValue(DelimiterNeeded, value);
                return false;
            }
            options.Delimiter = *delimiter;
            delimiterGiven = true;
        } else if (argument == "--header") {
            options.Header = true;
        } else if (argument == "--jde") {
            options.Jde = true;
        } else if (argument == "--no-y2k") {
            options.TwoDigitYearIsY2K = false;
        } else if (argument == "--iso") {
            options.Style = TResultStyle::Iso;
        } else if (argument == "--strict") {
            options.Strict = true;
        } else if (argument == "--countdown") {
            options.Countdown = true;
        } else if (argument == "--help") {
            options.Help = true;
        } else if (argument == "--version") {
            options.Version = true;
        } else {
            error = "unknown option " + Quoted(argument) + " (vtdate --help lists the options)";
            return false;
        }
    }
    if (const std::optional<std::string> conflict = ConflictOf(options, delimiterGiven)) {
        error = *conflict;
        return false;
    }
    return true;
}

TEntryRules RulesOfRun(const TOptions& options, std::optional<int> yearOfToday) noexcept
{
    TConversionOptions conversion;
    conversion.TwoDigitYearIsY2K = options.TwoDigitYearIsY2K;
    conversion.CurrentYear = options.Year.value_or(yearOfToday.value_or(daynumber::FirstYear));
    conversion.Strict = options.Strict;
    conversion.Style = options.Style;
    TEntryRules rules = EntryRulesOf(conversion);
    rules.Jde = options.Jde;
    if (!options.Year && !yearOfToday) rules.Century.reset();
    return rules;
}

std::string_view HelpText() noexcept
{
    return R"(Usage: vtdate [options] [ENTRY...]
Converts ordinal dates (a year and the day of the year) to calendar dates and
back, by the rules of the Velmo Tarvin window.

  5 or 7 digits, YYDDD or YYYYDDD:     the calendar date    vtdate 1999365   -> 1999/12/31
  6 or 8 digits, YYMMDD or YYYYMMDD:   the day of the year  vtdate 19991231  -> 365

The same with / or - between the fields, as logs and ISO 8601 write them:
YYYY-DDD, YYYY/DDD, YY-DDD (the calendar date), YYYY-MM-DD, YYYY/MM/DD,
YY-MM-DD (the day of the year). A four-digit year written with a separator is
the year as written: vtdate 2026/253 -> 2026/09/10, vtdate 0099-001 -> 0099/01/01.

Day 000 is the last day of the year before, and days past the end of the year
run on into the next: vtdate 1999366 -> 2000/01/01.

With no ENTRY, reads standard input: one entry per line (at most 64 bytes
before its LF or CR LF), one output line per input line. A refused line gives
an empty output line and a message "vtdate: line N: ..." on standard error, so
the lines stay aligned.

Options:
  --year YYYY   the current year for two-digit years (default: this year)
                  vtdate --year 2024 99001               -> 2099/01/01
  --no-y2k      two-digit years 00-50 take the current year's century
                instead of 2000-2050 ("00-50 is Y2K" off)
                  vtdate --no-y2k --year 1999 00001      -> 1900/01/01
  --iso         ISO 8601 results: YYYY-MM-DD, and YYYY-DDD for days of the year
                  vtdate --iso 19991231                  -> 1999-365
  --strict      refuse day 000 and days past the end of the year
                  vtdate --strict 1999366                -> refused, exit code 1
  --jde         JD Edwards dates: CYYDDD (1 to 6 digits, C the centuries after
                1900) to the calendar date, a calendar date to its CYYDDD; 0 is
                the blank date and gives an empty line; no roll-over
                  vtdate --jde 126351                    -> 2026/12/17
                  vtdate --jde 1999-12-31                -> 99365
  --field N     convert field N (from 1) of each input line and write the rest
                of the line as it was; empty fields stay empty, a field in
                double quotes is read inside them (RFC 4180)
                  vtdate --field 3 < report.tsv
  --delimiter C the byte between fields, with --field (default: TAB)
                  vtdate --delimiter , --field 2 --iso < orders.csv
  --header      with --field: the first line passes through unchanged
                  vtdate --header --field 2 --delimiter , < orders.csv
  --countdown   print the count of days to 2000/01/01 for today
                  vtdate --countdown                     -> 9132 days before (on 2025/01/01)
  --help        print this text                          vtdate --help
  --version     print the version                        vtdate --version

Exit codes: 0 when every entry converted, 1 when any was refused,
2 for a usage error (an unknown option, a bad value, or options that do not
go together: --jde with --year or --no-y2k, --field with entries).
)";
}
