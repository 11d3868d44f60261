#include "Options.h"

#include <cstddef>

namespace {

constexpr int FirstYear = 1;
constexpr int LastYear = 9999;

// One to four ASCII digits naming a year from 1 to 9999.
std::optional<int> YearOf(std::string_view text) noexcept
{
    if (text.empty() || text.size() > 4) return std::nullopt;
    int year = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        year = year * 10 + (c - '0');
    }
    if (year < FirstYear || year > LastYear) return std::nullopt;
    return year;
}

std::string Quoted(std::string_view text)
{
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '\'';
    quoted += text;
    quoted += '\'';
    return quoted;
}

constexpr std::string_view YearOption = "--year";

}  // namespace

bool ParseOptions(std::span<const std::string_view> arguments, TOptions& options, std::string& error)
{
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (optionsEnded || argument.size() < 2 || argument.front() != '-') {
            options.Entries.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == YearOption || argument.starts_with("--year=")) {
            std::string_view value;
            if (argument == YearOption) {
                if (i + 1 == arguments.size()) {
                    error = "--year needs a year from 1 to 9999";
                    return false;
                }
                value = arguments[++i];
            } else {
                value = argument.substr(YearOption.size() + 1);
            }
            options.Year = YearOf(value);
            if (!options.Year) {
                error = "--year needs a year from 1 to 9999, not " + Quoted(value);
                return false;
            }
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
    return true;
}

TDigitRules RulesOfRun(const TOptions& options, std::optional<int> yearOfToday) noexcept
{
    TConversionOptions conversion;
    conversion.TwoDigitYearIsY2K = options.TwoDigitYearIsY2K;
    conversion.CurrentYear = options.Year.value_or(yearOfToday.value_or(FirstYear));
    conversion.Strict = options.Strict;
    conversion.Style = options.Style;
    TDigitRules rules = DigitRulesOf(conversion);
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

Day 000 is the last day of the year before, and days past the end of the year
run on into the next: vtdate 1999366 -> 2000/01/01.

With no ENTRY, reads standard input: one entry per line, one output line per
input line. A refused line gives an empty output line and a message
"vtdate: line N: ..." on standard error, so the lines stay aligned.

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
  --countdown   print the count of days to 2000/01/01 for today
                  vtdate --countdown                     -> 9132 days before (on 2025/01/01)
  --help        print this text                          vtdate --help
  --version     print the version                        vtdate --version

Exit codes: 0 when every entry converted, 1 when any was refused,
2 for a usage error (an unknown option, or a bad --year).
)";
}
