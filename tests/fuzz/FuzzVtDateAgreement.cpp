// vtdate's modes held to the general path, value by value. The first bytes
// of the input choose the options (TChoice); the rest is standard input, or
// with entries on the command line, one entry a line. Whatever vtdate makes
// of a command line:
//  - a usage error (exit code 2) writes nothing to standard output, and
//    comes exactly when the options do not go together;
//  - each entry, line or field gives what ConvertEntryInGeneral gives
//    for it on its own under the run's rules: its result where it converts,
//    its text as it was where it is kept, and a message where it is refused,
//    so that the fast paths (the line reader, field mode's loops, the plain
//    forms) answer as the general path does; ConvertEntry, asked straight,
//    gives the general path's answer too;
//  - each of the general path's answers is the one that a reading written
//    apart with <chrono> gives (DateValues.h), where the entry's form alone
//    tells its day: the same day in the same form, week dates both ways;
//  - text mode changes the input only where a date stands, into the general
//    path's conversion of that date;
//  - the input handed over in short reads gives the same bytes, messages
//    and exit code as in one piece.
// A blank line gives itself back, and a byte order mark at the start of
// the input passes to the output before the first line's own output.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "../cli/VtDateRun.h"
#include "DateValues.h"
#include "FilterLines.h"
#include "cli/forms/EntryText.h"
#include "cli/OptionModes.h"
#include "cli/Options.h"
#include "date/DayCounts.h"

namespace {

// check: what failed, said before the fuzzer keeps the input.
void Require(bool condition, const char* check)
{
    if (condition) return;
    std::fprintf(stderr, "vtdate disagrees: %s\n", check);
    std::abort();
}

// --- The options, from the input's first bytes.

enum class TModeChoice : std::uint8_t { Lines, Field, Text, Entries };

constexpr std::size_t ChoiceBytes = 4;
// Short reads that cut lines, fields and dates at every place.
constexpr std::array<std::size_t, 8> PieceSizes = {2, 3, 5, 7, 13, 31, 63, 65};
constexpr TLocalDate TodayOfRun{2024, 6, 1};
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// Byte 0: the mode (bits 0-1), --to (2-3: none, calendar, ordinal, week),
// --iso, --strict, --no-y2k, --jde. Byte 1: --count (bits 0-3, 8 and up
// name a kind), --year (4-5: none, 1999, 50, 2099), a clock without a date,
// --header. Byte 2: the field (bits 0-1), two sizes of short reads (2-4,
// 5-7). Byte 3: the delimiter.
struct TChoice {
    TModeChoice Mode = TModeChoice::Lines;
    std::uint8_t Target = 0;
    bool Iso = false;
    bool Strict = false;
    bool NoY2K = false;
    bool Jde = false;
    const daycount::TDayCountKind* Count = nullptr;
    std::uint8_t Year = 0;
    bool ClockWithoutDate = false;
    bool Header = false;
    unsigned Field = 1;
    std::size_t Pieces[2] = {};
    char Delimiter = ',';
};

TChoice ChoiceOf(const std::uint8_t* data)
{
    TChoice choice;
    choice.Mode = static_cast<TModeChoice>(data[0] & 0x03);
    choice.Target = (data[0] >> 2) & 0x03;
    choice.Iso = data[0] & 0x10;
    choice.Strict = data[0] & 0x20;
    choice.NoY2K = data[0] & 0x40;
    choice.Jde = data[0] & 0x80;
    const unsigned count = data[1] & 0x0F;
    const unsigned firstKindChoice = 8;
    if (count >= firstKindChoice && count - firstKindChoice < daycount::DayCountKinds.size()) {
        choice.Count = &daycount::DayCountKinds[count - firstKindChoice];
    }
    choice.Year = (data[1] >> 4) & 0x03;
    choice.ClockWithoutDate = data[1] & 0x40;
    choice.Header = data[1] & 0x80;
    choice.Field = (data[2] & 0x03) + 1u;
    choice.Pieces[0] = PieceSizes[(data[2] >> 2) & 0x07];
    choice.Pieces[1] = PieceSizes[(data[2] >> 5) & 0x07];
    choice.Delimiter = static_cast<char>(data[3]);
    return choice;
}

// The command line the choice names, the options that a mode does not take
// too: those are usage errors, checked as such.
std::vector<std::string> ArgumentsOf(const TChoice& choice, const std::vector<std::string_view>& entries)
{
    std::vector<std::string> arguments;
    const auto add = [&](std::initializer_list<std::string_view> words) {
        for (const std::string_view word : words) arguments.emplace_back(word);
    };
    if (choice.Mode == TModeChoice::Text) add({"--in-text"});
    if (choice.Mode == TModeChoice::Field) {
        add({"--field", std::to_string(choice.Field), "--delimiter", std::string_view(&choice.Delimiter, 1)});
    }
    if (choice.Target == 1) add({"--to", "calendar"});
    if (choice.Target == 2) add({"--to", "ordinal"});
    if (choice.Target == 3) add({"--to", "week"});
    if (choice.Iso) add({"--iso"});
    if (choice.Strict) add({"--strict"});
    if (choice.NoY2K) add({"--no-y2k"});
    if (choice.Jde) add({"--jde"});
    if (choice.Count != nullptr) add({"--count", choice.Count->Name});
    const std::string_view years[] = {{}, "1999", "50", "2099"};
    if (!years[choice.Year].empty()) add({"--year", years[choice.Year]});
    if (choice.Header) add({"--header"});
    if (choice.Mode == TModeChoice::Entries) {
        // Entries that begin with '-' are entries too.
        add({"--"});
        for (const std::string_view entry : entries) arguments.emplace_back(entry);
    }
    return arguments;
}

// --- The general path's answer.

using datevalues::IsRefusal;
using datevalues::TGeneralAnswer;

// The general path's answer, held to the common route's and to the day
// that the entry names, read apart.
TGeneralAnswer GeneralAnswerOf(std::string_view entry, const TEntryRules& rules)
{
    if (entry.size() > LongestEntryText) return {TEntryOutcome::NotAnEntry, {}};
    char out[ResultCapacity];
    std::string why;
    TGeneralAnswer answer = datevalues::CheckedGeneralAnswer(entry, rules, out, why);
    Require(answer.Written <= ResultCapacity, "a result within its room");
    char routed[ResultCapacity];
    const TEntryResult route = ConvertEntry(entry, rules, routed);
    Require(route.Outcome == answer.Outcome && route.Size == answer.Written &&
                std::string_view(routed, route.Size) == std::string_view(out, answer.Written),
            "the common route answers as the general path");
    if (!why.empty()) {
        std::fprintf(stderr, "%s\n", why.c_str());
        Require(false, "each answer names the day that its entry names, read apart");
    }
    return answer;
}

// --- What one line of output may be, and whether a message names it.

enum class TNaming { Named, Unnamed, Either };

struct TLineExpectation {
    std::vector<std::string> Accepted;  // any of these
    TNaming Naming = TNaming::Unnamed;
};

// A byte order mark at the start of the input passes to the output ahead
// of everything else, and the input is read after it: both are looked at
// without it.
std::string_view PastByteOrderMark(std::string_view input, TRunResult& run)
{
    if (!input.starts_with(ByteOrderMark)) return input;
    Require(run.Output.starts_with(ByteOrderMark), "a byte order mark at the start passes first");
    run.Output.erase(0, ByteOrderMark.size());
    return input.substr(ByteOrderMark.size());
}

// A line of line mode: its trimmed entry's answer, a line too long to hold
// an entry refused, a blank line as it was.
TLineExpectation ExpectationOfWholeLine(std::string_view line, const TEntryRules& rules)
{
    const std::string_view entry = TrimEntry(line);
    const std::size_t content = line.ends_with('\r') ? line.size() - 1 : line.size();
    if (content > LongestPaddedText) return {{std::string()}, entry.empty() ? TNaming::Unnamed : TNaming::Named};
    if (entry.empty()) return {{std::string(line)}, TNaming::Unnamed};
    const TGeneralAnswer answer = GeneralAnswerOf(entry, rules);
    switch (answer.Outcome) {
    case TEntryOutcome::Converted: return {{answer.Result}, TNaming::Unnamed};
    case TEntryOutcome::Kept: return {{std::string(line)}, TNaming::Unnamed};
    default: return {{std::string()}, TNaming::Named};
    }
}

struct TFieldRun {
    unsigned Field;
    char Delimiter;
};

// A line of field mode: the line with its field's entry replaced by the
// general path's result, or unchanged; a message for a refused entry, a
// field too long to hold one, a line without the field but a blank one,
// and a week date whose ordinal date would hold the delimiter ('/').
TLineExpectation ExpectationOfFieldLine(std::string_view line, const TEntryRules& rules, const TFieldRun& run)
{
    const TLineExpectation unchanged = {{std::string(line)}, TNaming::Unnamed};
    const TLineExpectation refused = {{std::string(line)}, TNaming::Named};
    std::size_t begin = 0;
    std::size_t end = 0;
    if (!FindField(line, run.Field, run.Delimiter, begin, end)) {
        return line.empty() || line == "\r" ? unchanged : refused;
    }
    std::string_view field = line.substr(begin, end - begin);
    if (end == line.size() && field.ends_with('\r')) field.remove_suffix(1);
    if (field.size() > LongestPaddedText) return TrimEntry(field).empty() ? unchanged : refused;
    const std::string_view entry = EntryOfField(field);
    if (entry.empty()) return unchanged;
    if (entry.size() > LongestEntryText) return refused;
    const TGeneralAnswer answer = GeneralAnswerOf(entry, rules);
    if (IsRefusal(answer.Outcome)) return refused;
    if (answer.Outcome == TEntryOutcome::Kept) return unchanged;
    if (ResultsHolding(run.Delimiter, rules) == TResultsHolding::WeekOrdinalDates &&
        answer.Result.find(run.Delimiter) != std::string::npos) {
        return refused;
    }
    const auto entryStart = static_cast<std::size_t>(entry.data() - line.data());
    std::string converted(line.substr(0, entryStart));
    converted += answer.Result;
    converted += line.substr(entryStart + entry.size());
    return {{converted}, TNaming::Unnamed};
}

// --- Output and messages read back.

// The line numbers that the messages name, in order and each once, the
// messages well formed. prefix: what follows a message's line number.
std::vector<bool> NamedLines(std::string_view errors, std::size_t lineCount, std::string_view afterNumber)
{
    std::vector<bool> named(lineCount, false);
    std::size_t previous = 0;
    for (const std::string_view message : LinesOf(errors)) {
        for (const char c : message) Require(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F, "a message free of control bytes");
        const std::string_view prefix = "vtdate: line ";
        Require(message.starts_with(prefix), "a message names its line");
        const std::size_t numberEnd = message.find_first_not_of("0123456789", prefix.size());
        Require(numberEnd != std::string_view::npos && numberEnd > prefix.size(), "a message names its line");
        Require(message.substr(numberEnd).starts_with(afterNumber), "a message names its field");
        const std::size_t line = std::stoul(std::string(message.substr(prefix.size(), numberEnd - prefix.size())));
        Require(line > previous && line <= lineCount, "messages name lines of the input, in order");
        named[line - 1] = true;
        previous = line;
    }
    return named;
}

bool NamingHolds(TNaming naming, bool named)
{
    return naming == TNaming::Either || named == (naming == TNaming::Named);
}

// The output, line by line beside the expectations: each output line one of
// its accepted texts, then its end: an LF, or for a last line that had none
// in field mode, the end of the output.
void CheckOutputLines(std::string_view output, const std::vector<TLineExpectation>& expected, bool lastLineOpen)
{
    std::size_t at = 0;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const bool endsOutput = lastLineOpen && i + 1 == expected.size();
        bool matched = false;
        for (const std::string& text : expected[i].Accepted) {
            const std::string_view rest = output.substr(at);
            if (!rest.starts_with(text)) continue;
            if (endsOutput ? rest.size() != text.size() : rest.substr(text.size(), 1) != "\n") continue;
            at += text.size() + (endsOutput ? 0 : 1);
            matched = true;
            break;
        }
        Require(matched, "each output line is the general path's answer for its input line");
    }
    Require(at == output.size(), "no output past the last line");
}

void CheckMessagesOfLines(const TRunResult& run, const std::vector<TLineExpectation>& expected,
                          std::string_view afterNumber)
{
    const std::vector<bool> named = NamedLines(run.Errors, expected.size(), afterNumber);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        Require(NamingHolds(expected[i].Naming, named[i]), "a message for exactly the refused lines");
    }
    Require(run.ExitCode == (run.Errors.empty() ? ExitConverted : ExitRefused), "exit code 1 exactly with a message");
}

// --- The modes.

void CheckUsageError(const TRunResult& run)
{
    Require(run.ExitCode == ExitUsage, "options that do not go together are a usage error");
    Require(run.Output.empty(), "a usage error writes nothing to standard output");
    Require(run.Errors.starts_with("vtdate: ") && LinesOf(run.Errors).size() == 1, "a usage error says one thing");
}

void CheckLineMode(std::string_view input, const TEntryRules& rules, TRunResult run)
{
    input = PastByteOrderMark(input, run);
    std::vector<TLineExpectation> expected;
    for (const std::string_view line : LinesOf(input)) expected.push_back(ExpectationOfWholeLine(line, rules));
    CheckOutputLines(run.Output, expected, false);
    CheckMessagesOfLines(run, expected, ": ");
}

void CheckFieldMode(std::string_view input, const TEntryRules& rules, const TOptions& options, TRunResult run)
{
    input = PastByteOrderMark(input, run);
    const TFieldRun field{options.Field, options.Delimiter};
    std::vector<TLineExpectation> expected;
    for (const std::string_view line : LinesOf(input)) {
        const bool header = expected.empty() && options.Header;
        expected.push_back(header ? TLineExpectation{{std::string(line)}, TNaming::Unnamed}
                                  : ExpectationOfFieldLine(line, rules, field));
    }
    CheckOutputLines(run.Output, expected, !input.empty() && !input.ends_with('\n'));
    CheckMessagesOfLines(run, expected, ", field " + std::to_string(options.Field) + ": ");
}

// Each entry in its own output line, in order: its result, or itself as
// given when kept; a refused one gives a message and no line.
void CheckEntryMode(const std::vector<std::string_view>& entries, const TEntryRules& rules, const TRunResult& run)
{
    std::string expected;
    std::size_t refusals = 0;
    for (const std::string_view entry : entries) {
        if (TrimEntry(entry).empty()) {  // a blank entry: a blank line
            expected += std::string(entry) + '\n';
            continue;
        }
        const TGeneralAnswer answer = GeneralAnswerOf(TrimEntry(entry), rules);
        if (IsRefusal(answer.Outcome)) {
            ++refusals;
            continue;
        }
        expected += answer.Outcome == TEntryOutcome::Converted ? answer.Result : std::string(entry);
        expected += '\n';
    }
    Require(run.Output == expected, "each entry gives the general path's answer");
    const std::vector<std::string_view> messages = LinesOf(run.Errors);
    Require(messages.size() == refusals, "a message for each refused entry");
    for (const std::string_view message : messages) Require(message.starts_with("vtdate: "), "a message begins with vtdate");
    Require(run.ExitCode == (refusals == 0 ? ExitConverted : ExitRefused), "exit code 1 exactly with a refusal");
}

// The date of length bytes whose shape stands at text[at], as text mode
// writes it converted by the general path: ISO 8601's form with the date's
// own separator, or '-' with --iso; a week date always with '-'. Only the
// shapes that text mode takes for the target: YYYY?DDD, and YYYY?MM?DD or
// YYYY-Www-D. Nothing when no such date stands there.
std::optional<std::string> ConvertedDateAt(std::string_view text, std::size_t at, std::size_t length,
                                           const TEntryRules& rules)
{
    constexpr std::size_t ordinalLength = 8;
    if (at + length > text.size()) return std::nullopt;
    const std::string_view date = text.substr(at, length);
    const char mark = date[4];
    if (mark != '-' && mark != '/') return std::nullopt;
    const bool week = date[5] == 'W';
    const TConversionTarget target = rules.Target;
    const bool ordinalDates = target != TConversionTarget::Ordinal;
    const bool calendarDates = target == TConversionTarget::Ordinal || target == TConversionTarget::Week;
    if (length == ordinalLength ? week || !ordinalDates : !week && !calendarDates) return std::nullopt;
    TEntryRules iso = rules;
    iso.Iso = true;
    TGeneralAnswer answer = GeneralAnswerOf(date, iso);
    if (answer.Outcome != TEntryOutcome::Converted) return std::nullopt;
    if (target == TConversionTarget::Week) return answer.Result;
    const char written = rules.Iso ? '-' : mark;
    for (char& c : answer.Result) {
        if (c == '-') c = written;
    }
    return answer.Result;
}

// Every byte of the input in the output, in order, but where a date stands
// and the output holds its conversion instead. A converted date never begins
// the same as its input (its separators move, or a 'W' comes or goes), so
// the two cannot be taken for each other.
void CheckTextMode(std::string_view input, const TEntryRules& rules, const TRunResult& run)
{
    Require(run.ExitCode == ExitConverted && run.Errors.empty(), "text mode refuses nothing");
    const std::string_view output = run.Output;
    std::size_t in = 0;
    std::size_t out = 0;
    while (in < input.size()) {
        bool replaced = false;
        for (const std::size_t length : {std::size_t{10}, std::size_t{8}}) {
            const std::optional<std::string> converted = ConvertedDateAt(input, in, length, rules);
            if (converted && output.substr(out).starts_with(*converted)) {
                in += length;
                out += converted->size();
                replaced = true;
                break;
            }
        }
        if (replaced) continue;
        Require(out < output.size() && output[out] == input[in], "text changes only where a date stands, into its date");
        ++in;
        ++out;
    }
    Require(out == output.size(), "text gains nothing at its end");
}

// The same run with the input in short reads: byte for byte the same.
void CheckSameInPieces(const std::vector<std::string>& arguments, std::string_view input, const TChoice& choice,
                       const TLocalDate& today, const TRunResult& whole)
{
    for (const std::size_t piece : {std::size_t{1}, choice.Pieces[0], choice.Pieces[1]}) {
        const TRunResult run = RunVtDateWith(arguments, std::string(input), today, piece);
        Require(run.ExitCode == whole.ExitCode && run.Output == whole.Output && run.Errors == whole.Errors,
                "short reads give the same run as one piece");
    }
}

// The year the run reads from its clock, as vtdate reads it: only when no
// --year stands for it and the entries are not JD Edwards dates.
std::optional<int> YearOfTodayFor(const TOptions& options, const TLocalDate& today)
{
    if (options.Year || options.Rules.Jde || today.Year == 0) return std::nullopt;
    return today.Year;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < ChoiceBytes) return 0;
    const TChoice choice = ChoiceOf(data);
    const std::string_view body(reinterpret_cast<const char*>(data) + ChoiceBytes, size - ChoiceBytes);
    const bool entryMode = choice.Mode == TModeChoice::Entries;
    const std::vector<std::string_view> entries = entryMode ? LinesOf(body) : std::vector<std::string_view>();
    const std::string_view input = entryMode ? std::string_view() : body;
    const std::vector<std::string> arguments = ArgumentsOf(choice, entries);
    const TLocalDate today = choice.ClockWithoutDate ? TLocalDate{} : TodayOfRun;
    const TRunResult run = RunVtDateWith(arguments, std::string(input), today, input.size() + 1);

    const std::vector<std::string_view> views(arguments.begin(), arguments.end());
    TOptions options;
    std::string usageError;
    if (!ParseOptions(views, options, usageError)) {
        CheckUsageError(run);
        return 0;
    }
    Require(run.ExitCode != ExitUsage, "options that go together are no usage error");
    const TEntryRules rules = RulesOfRun(options, YearOfTodayFor(options, today));
    switch (ModeOf(options)) {
    case TMode::Entries: CheckEntryMode(options.Entries, rules, run); return 0;
    case TMode::Lines: CheckLineMode(input, rules, run); break;
    case TMode::Field: CheckFieldMode(input, rules, options, run); break;
    case TMode::Text: CheckTextMode(input, rules, run); break;
    case TMode::Countdown: Require(false, "no command line of this target counts down"); break;
    }
    CheckSameInPieces(arguments, input, choice, today, run);
    return 0;
}
