// vtdate's filter on arbitrary standard input with arbitrary options. The
// first byte chooses the options and the clock, the second the size of the
// pieces the input arrives in and whether the text mode runs; with --field, the third chooses the field and
// --header and the fourth is the delimiter. The rest is the input. Whatever
// it holds: one output line per input line, messages that name their lines
// in order and are free of control bytes, and exit code 1 exactly when a
// message was given. Whole lines: a message for exactly the lines whose
// output is empty, but for JD Edwards' blank date. One field: a delimiter
// that a result may hold is a usage error; else every line is the input line
// with at most that one field changed, with as many fields as it had, a line
// named by a message is written unchanged, and a blank line is never named.
// Text mode: exit code 0, no message, and the output differs from the input
// only inside the dates that a plain reading of the rules names: checked
// against a whole-input reading written apart, with <chrono> and <regex>.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "../cli/TestValues.h"
#include "../cli/VtDateRun.h"
#include "../date/DateTestSupport.h"
#include "FilterLines.h"
#include "cli/forms/EntryText.h"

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

std::vector<std::string> ArgumentsOf(std::uint8_t choice, const TFieldChoice& field)
{
    std::vector<std::string> arguments;
    const bool jde = choice & 0x40;
    if (jde) arguments.push_back("--jde");
    if ((choice & 0x01) && !jde) arguments.push_back("--no-y2k");
    if (choice & 0x02) arguments.push_back("--iso");
    if (choice & 0x04) arguments.push_back("--strict");
    const char* const years[] = {nullptr, "1999", "50", "2099"};
    if (const char* year = years[(choice >> 4) & 0x03]; year != nullptr && !jde) {
        arguments.push_back("--year");
        arguments.push_back(year);
    }
    if (field.Field != 0) {
        arguments.push_back("--field");
        arguments.push_back(std::to_string(field.Field));
        arguments.push_back("--delimiter");
        arguments.push_back(std::string(1, field.Delimiter));
        if (field.Header) arguments.push_back("--header");
    }
    return arguments;
}

// A delimiter that results may hold: digits, and the separator of the dates
// written.
bool ResultsMayHold(char delimiter, bool iso)
{
    return (delimiter >= '0' && delimiter <= '9') || delimiter == (iso ? '-' : '/');
}

// One to six digits, all of them zeros, blanks around, on a line short
// enough to hold an entry (4096 bytes with its blanks, before its LF or CR
// LF): JD Edwards' blank date.
bool IsBlankJdeDate(std::string_view text)
{
    if (text.size() - (text.ends_with('\r') ? 1 : 0) > LongestPaddedText) return false;
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return false;
    text.remove_prefix(first);
    text = text.substr(0, text.find_last_not_of(" \t\r") + 1);
    return !text.empty() && text.size() <= 6 && text.find_first_not_of('0') == std::string_view::npos;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsAsciiLetterOrDigit(char c)
{
    return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

int Number(std::string_view digits)
{
    return std::stoi(std::string(digits));
}

// The date that stands at text[i], converted, with its length; nothing when
// none stands there.
bool DateAt(std::string_view text, std::size_t i, bool toOrdinal, bool iso, std::string& converted, std::size_t& length)
{
    using namespace std::chrono;
    const auto at = [&](std::size_t k) { return k < text.size() ? text[k] : '\0'; };
    const char before = i > 0 ? text[i - 1] : '\n';
    const char beforeThat = i > 1 ? text[i - 2] : '\n';
    if (IsAsciiLetterOrDigit(before) || ((before == '-' || before == '/') && IsDigit(beforeThat))) return false;
    const std::size_t dateLength = toOrdinal ? 10 : 8;
    if (i + dateLength > text.size()) return false;
    const std::string_view date = text.substr(i, dateLength);
    const char mark = date[4];
    if (mark != '-' && mark != '/') return false;
    for (std::size_t k = 0; k < dateLength; ++k) {
        if (k == 4 || (toOrdinal && k == 7)) continue;
        if (!IsDigit(date[k])) return false;
    }
    if (toOrdinal && date[7] != mark) return false;
    std::size_t end = i + dateLength;
    if (mark == '-' && at(end) == 'T') {
        static const std::regex time(
            "T([01][0-9]|2[0-3]):[0-5][0-9](:([0-5][0-9]|60)([.,][0-9]{1,9})?)?(Z|[-+]([01][0-9]|2[0-3]):[0-5][0-9])?");
        std::match_results<std::string_view::const_iterator> match;
        if (std::regex_search(text.begin() + static_cast<std::ptrdiff_t>(end), text.end(), match, time,
                              std::regex_constants::match_continuous)) {
            end += static_cast<std::size_t>(match.length(0));
        }
    }
    const char after = at(end);
    if (IsAsciiLetterOrDigit(after) || ((after == '-' || after == '/') && IsDigit(at(end + 1)))) return false;

    const int y = Number(date.substr(0, 4));
    if (y < 1) return false;
    const char separator = iso ? '-' : mark;
    if (toOrdinal) {
        const year_month_day ymd{year{y}, month{static_cast<unsigned>(Number(date.substr(5, 2)))},
                                 day{static_cast<unsigned>(Number(date.substr(8, 2)))}};
        if (!ymd.ok()) return false;
        const int dayOfYear = static_cast<int>((sys_days{ymd} - sys_days{year{y} / January / 1}).count()) + 1;
        converted = Digits(y, 4) + separator + Digits(dayOfYear, 3);
    } else {
        const int dayOfYear = Number(date.substr(5, 3));
        if (dayOfYear < 1 || dayOfYear > (year{y}.is_leap() ? 366 : 365)) return false;
        const year_month_day ymd{sys_days{year{y} / January / 1} + days{dayOfYear - 1}};
        converted = CalendarText(y, MonthOf(ymd), DayOf(ymd), separator);
    }
    converted += text.substr(i + dateLength, end - i - dateLength);
    length = end - i;
    return true;
}

// The whole input with every date that stands in it converted.
std::string TextWithDatesConverted(std::string_view text, bool toOrdinal, bool iso)
{
    std::string result;
    std::string converted;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 0;
        if (DateAt(text, i, toOrdinal, iso, converted, length)) {
            result += converted;
            i += length;
        } else {
            result += text[i++];
        }
    }
    return result;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2) return 0;
    const std::uint8_t choice = data[0];
    const std::size_t piece = std::size_t{data[1] & 0x7Fu} + 1;
    if (data[1] & 0x80) {
        // Text mode: --iso, and --to ordinal or calendar, from the options' byte.
        std::vector<std::string> arguments = {"--in-text"};
        const bool iso = choice & 0x02;
        const bool toOrdinal = choice & 0x04;
        if (iso) arguments.push_back("--iso");
        if (toOrdinal) arguments.insert(arguments.end(), {"--to", "ordinal"});
        else if (choice & 0x01) arguments.insert(arguments.end(), {"--to", "calendar"});
        const std::string_view text(reinterpret_cast<const char*>(data) + 2, size - 2);
        const TRunResult run = RunVtDateWith(arguments, std::string(text), In2024, piece);
        Require(run.ExitCode == 0 && run.Errors.empty());
        Require(run.Output == TextWithDatesConverted(text, toOrdinal, iso));
        return 0;
    }
    std::size_t skipped = 2;
    TFieldChoice field;
    if (choice & 0x80) {
        if (size < 4) return 0;
        field.Field = (data[2] & 0x03) + 1u;
        field.Header = data[2] & 0x04;
        const char delimiter = static_cast<char>(data[3]);
        field.Delimiter = delimiter == '"' || delimiter == '\n' || delimiter == '\r' ? ',' : delimiter;
        skipped = 4;
    }
    const bool jde = choice & 0x40;
    const std::string input(reinterpret_cast<const char*>(data) + skipped, size - skipped);
    // A clock without a date, or the date of a run in 2024.
    const TLocalDate today = (choice & 0x08) ? TLocalDate{} : In2024;
    const TRunResult run = RunVtDateWith(ArgumentsOf(choice, field), input, today, piece);
    if (field.Field != 0 && ResultsMayHold(field.Delimiter, choice & 0x02)) {
        Require(run.ExitCode == 2 && run.Output.empty());
        return 0;
    }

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
        for (std::size_t i = 0; i < outputLines.size(); ++i) {
            const bool blankDate = jde && IsBlankJdeDate(inputLines[i]);
            const bool blankLine = inputLines[i].find_first_not_of(" \t\r") == std::string_view::npos;
            if (blankLine) Require(outputLines[i] == inputLines[i]);  // a blank line as it was
            Require(named[i] == (outputLines[i].empty() && !blankDate && !blankLine));
        }
        return 0;
    }
    for (std::size_t i = 0; i < outputLines.size(); ++i) {
        const std::string_view in = inputLines[i];
        const std::string_view out = outputLines[i];
        if (in.empty() || in == "\r") Require(!named[i]);
        Require(FieldCount(out, field.Delimiter) == FieldCount(in, field.Delimiter));
        std::size_t begin = 0;
        std::size_t end = 0;
        if (named[i] || (field.Header && i == 0) || !FindField(in, field.Field, field.Delimiter, begin, end)) {
            Require(out == in);
            continue;
        }
        Require(out.size() >= begin + (in.size() - end));
        Require(out.substr(0, begin) == in.substr(0, begin));
        Require(out.substr(out.size() - (in.size() - end)) == in.substr(end));
    }
    return 0;
}
