// vtdate's filter on arbitrary standard input with arbitrary options. The
// first byte chooses the options and the clock, the second the size of the
// pieces the input arrives in, --to (none, calendar, ordinal, week) and
// whether the text mode runs; with --field, the third chooses the field and
// --header and the fourth is the delimiter. The rest is the input. Whatever
// it holds: one output line per input line, messages that name their lines
// in order and are free of control bytes, and exit code 1 exactly when a
// message was given. Whole lines: a message for exactly the lines whose
// output is empty, but for JD Edwards' blank date; a line that is not
// converted comes back byte for byte, a converted one is the general path's
// result for its entry. One field: a delimiter that a result may hold is a
// usage error; else every line is the input line with at most its field's
// entry changed, into the general path's result, with as many fields as it
// had, a line named by a message is written unchanged, and a blank line is
// never named. Where an entry's form tells its day, its result names that
// day, read apart with <chrono> (DateValues.h). Text mode: exit code 0, no
// message, and the output differs from the input only inside the dates
// that a plain reading of the rules names, each into its conversion:
// checked against a whole-input reading written apart, with <chrono> and
// <regex>.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "../cli/TestValues.h"
#include "../cli/VtDateRun.h"
#include "DateValues.h"
#include "FilterLines.h"
#include "cli/Options.h"
#include "cli/forms/EntryText.h"
#include "date/DayCounts.h"

namespace {

void Require(bool condition)
{
    if (!condition) std::abort();
}

struct TFieldChoice {
    unsigned Field = 0;  // 0: whole lines
    char Delimiter = ',';
    bool Header = false;
};

// Byte 0: --no-y2k (bit 0), --iso (1), --strict (2), a clock without a
// date (3), --year (4-5: none, 1999, 50, 2099), --jde (6), --field (7).
// --count takes the place of --jde with bit 0, which --jde leaves free, and
// its kind from the bits of --strict and --year, which it does not take.
// Byte 1: the pieces' size (bits 0-4), --to (5-6), text mode (7).
struct TRunChoice {
    bool NoY2K = false;
    bool Iso = false;
    bool Strict = false;
    bool ClockWithoutDate = false;
    const char* Year = nullptr;
    bool Jde = false;
    const daycount::TDayCountKind* Count = nullptr;
    TConversionTarget Target = TConversionTarget::Both;
    TFieldChoice Field;
};

static_assert(daycount::DayCountKinds.size() == 8, "three bits choose the kind of count");

TRunChoice ChoiceOf(std::uint8_t options, std::uint8_t second)
{
    TRunChoice choice;
    const bool jdeOrCount = options & 0x40;
    const unsigned yearBits = (options >> 4) & 0x03u;
    if (jdeOrCount && (options & 0x01)) {
        choice.Count = &daycount::DayCountKinds[yearBits | ((options & 0x04) ? 4u : 0u)];
    } else {
        choice.Jde = jdeOrCount;
        choice.NoY2K = !jdeOrCount && (options & 0x01);
        choice.Strict = options & 0x04;
        const char* const years[] = {nullptr, "1999", "50", "2099"};
        if (!jdeOrCount) choice.Year = years[yearBits];
    }
    choice.Iso = options & 0x02;
    choice.ClockWithoutDate = options & 0x08;
    constexpr TConversionTarget targets[] = {TConversionTarget::Both, TConversionTarget::Calendar,
                                             TConversionTarget::Ordinal, TConversionTarget::Week};
    choice.Target = targets[(second >> 5) & 0x03];
    return choice;
}

void AddTarget(std::vector<std::string>& arguments, TConversionTarget target)
{
    switch (target) {
    case TConversionTarget::Calendar: arguments.insert(arguments.end(), {"--to", "calendar"}); break;
    case TConversionTarget::Ordinal: arguments.insert(arguments.end(), {"--to", "ordinal"}); break;
    case TConversionTarget::Week: arguments.insert(arguments.end(), {"--to", "week"}); break;
    case TConversionTarget::Both: break;
    }
}

std::vector<std::string> ArgumentsOf(const TRunChoice& choice)
{
    std::vector<std::string> arguments;
    if (choice.Jde) arguments.push_back("--jde");
    if (choice.Count != nullptr) arguments.insert(arguments.end(), {"--count", std::string(choice.Count->Name)});
    if (choice.NoY2K) arguments.push_back("--no-y2k");
    if (choice.Iso) arguments.push_back("--iso");
    if (choice.Strict) arguments.push_back("--strict");
    if (choice.Year != nullptr) arguments.insert(arguments.end(), {"--year", choice.Year});
    AddTarget(arguments, choice.Target);
    const TFieldChoice& field = choice.Field;
    if (field.Field != 0) {
        arguments.push_back("--field");
        arguments.push_back(std::to_string(field.Field));
        arguments.push_back("--delimiter");
        arguments.push_back(std::string(1, field.Delimiter));
        if (field.Header) arguments.push_back("--header");
    }
    return arguments;
}

// A delimiter that results may hold where their entries held none: digits,
// a week date's '-' and 'W', the separator of the calendar dates written
// (ordinal dates' JD Edwards dates and counts among them), the '-' of
// --iso's ordinal dates and of counts below 0. (With --to ordinal a week
// date's YYYY/DDD may hold '/': its field is refused instead.)
bool ResultsMayHold(char delimiter, const TRunChoice& choice)
{
    if (delimiter >= '0' && delimiter <= '9') return true;
    const bool count = choice.Count != nullptr;
    if (count && delimiter == '-' && daycount::FirstCountOf(*choice.Count) < 0) return true;
    if (choice.Target == TConversionTarget::Week) return delimiter == '-' || delimiter == 'W';
    const bool writesDates = count || choice.Target != TConversionTarget::Ordinal;
    if (writesDates && delimiter == (choice.Iso ? '-' : '/')) return true;
    return !count && !choice.Jde && choice.Iso && choice.Target != TConversionTarget::Calendar && delimiter == '-';
}

// One to six digits, all of them zeros, blanks around, on a line short
// enough to hold an entry (4096 bytes with its blanks, before its LF or CR
// LF): JD Edwards' blank date.
bool IsBlankJdeDate(std::string_view text)
{
    if (text.size() - (text.ends_with('\r') ? 1 : 0) > LongestPaddedText) return false;
    text = WithoutBlanks(text);
    return !text.empty() && text.size() <= 6 && text.find_first_not_of('0') == std::string_view::npos;
}

using TAnswer = datevalues::TGeneralAnswer;
using datevalues::IsRefusal;

// The general path's answer for an entry (trimmed, at most 64 bytes), its
// value held to the day that the entry names, read apart.
TAnswer GeneralAnswerOf(std::string_view entry, const TEntryRules& rules)
{
    char out[ResultCapacity];
    std::string why;
    TAnswer answer = datevalues::CheckedGeneralAnswer(entry, rules, out, why);
    if (!why.empty()) {
        std::fprintf(stderr, "vtdate's value differs: %s\n", why.c_str());
        std::abort();
    }
    return answer;
}

// The year the run reads from its clock, as vtdate reads it: only when no
// --year stands for it and the entries are not JD Edwards dates.
std::optional<int> YearOfTodayFor(const TOptions& options, const TLocalDate& today)
{
    if (options.Year || options.Rules.Jde || today.Year == 0) return std::nullopt;
    return today.Year;
}

// Whole lines: a line kept, or blank, comes back byte for byte, a converted
// one is its entry's result, a refused one is empty, and a message names
// exactly the empty lines but JD Edwards' blank dates.
void CheckWholeLines(const std::vector<std::string_view>& inputLines, const std::vector<std::string_view>& outputLines,
                     const std::vector<bool>& named, const TEntryRules& rules)
{
    for (std::size_t i = 0; i < outputLines.size(); ++i) {
        const std::string_view in = inputLines[i];
        const std::string_view out = outputLines[i];
        const bool blankDate = rules.Jde && IsBlankJdeDate(in);
        const bool blankLine = WithoutBlanks(in).empty();
        Require(named[i] == (out.empty() && !blankDate && !blankLine));
        const std::size_t content = in.size() - (in.ends_with('\r') ? 1 : 0);
        if (blankLine) {
            // A blank line as it was; one too long to be held streams past.
            Require(out == (content > LongestPaddedText ? std::string_view() : in));
            continue;
        }
        const std::string_view entry = WithoutBlanks(in);
        if (content > LongestPaddedText || entry.size() > LongestEntryText) {
            Require(out.empty());
            continue;
        }
        const TAnswer answer = GeneralAnswerOf(entry, rules);
        switch (answer.Outcome) {
        case TEntryOutcome::Kept: Require(out == in); break;
        case TEntryOutcome::Converted: Require(out == answer.Result); break;
        default: Require(out.empty()); break;
        }
    }
}

// One field: every byte outside the field's entry kept; the entry kept,
// refused with a message, or replaced by its result.
void CheckFields(const std::vector<std::string_view>& inputLines, const std::vector<std::string_view>& outputLines,
                 const std::vector<bool>& named, const TFieldChoice& field, const TEntryRules& rules)
{
    for (std::size_t i = 0; i < outputLines.size(); ++i) {
        const std::string_view in = inputLines[i];
        const std::string_view out = outputLines[i];
        if (in.empty() || in == "\r") Require(!named[i]);
        Require(FieldCount(out, field.Delimiter) == FieldCount(in, field.Delimiter));
        std::size_t begin = 0;
        std::size_t end = 0;
        if ((field.Header && i == 0) || !FindField(in, field.Field, field.Delimiter, begin, end)) {
            Require(out == in);
            continue;
        }
        std::string_view text = in.substr(begin, end - begin);
        if (end == in.size() && text.ends_with('\r')) text.remove_suffix(1);
        if (text.size() > LongestPaddedText) {  // too long to hold an entry: refused unless blank
            Require(out == in && named[i] == !WithoutBlanks(text).empty());
            continue;
        }
        const std::string_view entry = EntryOfField(text);
        if (entry.empty() || entry.size() > LongestEntryText) {  // a blank date kept, a long one refused
            Require(out == in && named[i] == !entry.empty());
            continue;
        }
        const TAnswer answer = GeneralAnswerOf(entry, rules);
        if (named[i]) {
            // Refused, or a result that would hold the delimiter.
            Require(out == in);
            Require(IsRefusal(answer.Outcome) ||
                    (answer.Outcome == TEntryOutcome::Converted && answer.Result.find(field.Delimiter) != std::string::npos));
            continue;
        }
        if (answer.Outcome != TEntryOutcome::Converted) {
            Require(answer.Outcome == TEntryOutcome::Kept && out == in);
            continue;
        }
        // A result holds the delimiter only where its entry did, inside quotes.
        Require(answer.Result.find(field.Delimiter) == std::string::npos ||
                entry.find(field.Delimiter) != std::string_view::npos);
        const auto entryStart = static_cast<std::size_t>(entry.data() - in.data());
        const std::string_view after = in.substr(entryStart + entry.size());
        Require(out.size() == entryStart + answer.Result.size() + after.size());
        Require(out.substr(0, entryStart) == in.substr(0, entryStart));
        Require(out.substr(entryStart, answer.Result.size()) == answer.Result);
        Require(out.substr(entryStart + answer.Result.size()) == after);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2) return 0;
    TRunChoice choice = ChoiceOf(data[0], data[1]);
    const std::size_t piece = std::size_t{data[1] & 0x1Fu} + 1;
    if (data[1] & 0x80) {
        // Text mode: --iso from the options' byte, and --to.
        std::vector<std::string> arguments = {"--in-text"};
        if (choice.Iso) arguments.push_back("--iso");
        AddTarget(arguments, choice.Target);
        const std::string_view text(reinterpret_cast<const char*>(data) + 2, size - 2);
        const TRunResult run = RunVtDateWith(arguments, std::string(text), In2024, piece);
        Require(run.ExitCode == 0 && run.Errors.empty());
        Require(run.Output == datevalues::TextWithDatesConverted(text, choice.Target, choice.Iso));
        return 0;
    }
    std::size_t skipped = 2;
    TFieldChoice& field = choice.Field;
    if (data[0] & 0x80) {
        if (size < 4) return 0;
        field.Field = (data[2] & 0x03) + 1u;
        field.Header = data[2] & 0x04;
        const char delimiter = static_cast<char>(data[3]);
        field.Delimiter = delimiter == '"' || delimiter == '\n' || delimiter == '\r' ? ',' : delimiter;
        skipped = 4;
    }
    const std::string input(reinterpret_cast<const char*>(data) + skipped, size - skipped);
    // A clock without a date, or the date of a run in 2024.
    const TLocalDate today = choice.ClockWithoutDate ? TLocalDate{} : In2024;
    const std::vector<std::string> arguments = ArgumentsOf(choice);
    const TRunResult run = RunVtDateWith(arguments, input, today, piece);
    const bool usageError = (choice.Jde && choice.Target == TConversionTarget::Week) ||
                            (field.Field != 0 && ResultsMayHold(field.Delimiter, choice));
    if (usageError) {
        Require(run.ExitCode == 2 && run.Output.empty());
        return 0;
    }
    Require(run.ExitCode != 2);
    const std::vector<std::string_view> views(arguments.begin(), arguments.end());
    TOptions options;
    std::string error;
    Require(ParseOptions(views, options, error));
    const TEntryRules rules = RulesOfRun(options, YearOfTodayFor(options, today));

    // A byte order mark at the start passes through ahead of everything
    // else, and the input is read after it: both are looked at without it.
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    std::string_view inputText = input;
    std::string_view outputText = run.Output;
    if (inputText.starts_with(byteOrderMark)) {
        Require(outputText.starts_with(byteOrderMark));
        inputText.remove_prefix(byteOrderMark.size());
        outputText.remove_prefix(byteOrderMark.size());
    }
    const std::vector<std::string_view> inputLines = LinesOf(inputText);
    std::vector<std::string_view> outputLines = LinesOf(outputText);
    // With --field, a last line without LF can be converted to nothing: JD
    // Edwards' blank date in a field of its own.
    const bool lastLineOpen = !inputText.empty() && inputText.back() != '\n';
    if (field.Field != 0 && lastLineOpen && (outputText.empty() || outputText.back() == '\n')) {
        outputLines.push_back({});
    }
    Require(outputLines.size() == inputLines.size());

    std::vector<bool> named(outputLines.size(), false);
    std::size_t previous = 0;
    for (const std::string_view message : LinesOf(run.Errors)) {
        const std::string_view prefix = "vtdate: line ";
        Require(message.starts_with(prefix));
        const std::size_t numberEnd = message.find_first_not_of("0123456789", prefix.size());
        Require(numberEnd != std::string_view::npos && numberEnd > prefix.size());
        const std::size_t line = std::stoul(std::string(message.substr(prefix.size(), numberEnd - prefix.size())));
        Require(line > previous && line <= outputLines.size());
        if (field.Field != 0) {
            Require(message.substr(numberEnd).starts_with(", field " + std::to_string(field.Field) + ": "));
        }
        previous = line;
        named[line - 1] = true;
        for (const char c : message) Require(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F);
    }
    Require(run.ExitCode == (previous > 0 ? 1 : 0));

    if (field.Field == 0) {
        Require(outputText.empty() || outputText.back() == '\n');
        CheckWholeLines(inputLines, outputLines, named, rules);
    } else {
        CheckFields(inputLines, outputLines, named, field, rules);
    }
    return 0;
}
