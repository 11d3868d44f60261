#include "Entry.h"

#include "date/ConvertErrors.h"

namespace {

bool IsBlank(char c) noexcept
{
    return c == ' ' || c == '\t' || c == '\r';
}

// A refused line can be anything; its message shows enough of it to find it.
constexpr std::size_t NamedEntryLimit = 40;
constexpr std::string_view Ellipsis = "\xE2\x80\xA6";  // U+2026

// The bytes as they stand when they are printable ASCII, else as \xHH; the
// backslash too, so that every \x in a message is one escaped byte.
void AppendEscaped(std::string& message, std::string_view bytes)
{
    constexpr char hexDigits[] = "0123456789ABCDEF";
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && c != '\\') {
            message += c;
        } else {
            message += "\\x";
            message += hexDigits[byte >> 4];
            message += hexDigits[byte & 0xF];
        }
    }
}

std::string NotAnEntryMessage(std::string_view entry, bool cut)
{
    std::string message = "'";
    if (entry.size() > NamedEntryLimit) {
        entry = entry.substr(0, NamedEntryLimit);
        cut = true;
    }
    AppendEscaped(message, entry);
    if (cut) message += Ellipsis;
    message += "' is not an entry: 5 or 7 digits (YYDDD, YYYYDDD) or 6 or 8 digits (YYMMDD, YYYYMMDD)";
    return message;
}

}  // namespace

std::string_view TrimEntry(std::string_view text) noexcept
{
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

bool ConvertEntry(std::string_view entry, const TDigitRules& rules, char* out, std::size_t& size,
                  std::string& message)
{
    if (!IsDigitEntry(entry)) {
        message = NotAnEntryMessage(entry, false);
        return false;
    }
    const TDigitResult result = ConvertDigitEntry(entry, rules, out);
    switch (result.Outcome) {
    case TDigitOutcome::Converted:
        size = result.Size;
        return true;
    case TDigitOutcome::NotADate:
        message = NotADateMessage({out, result.Size});
        return false;
    case TDigitOutcome::NeedsCurrentYear:
        message = "'" + std::string(entry) + "' takes the current century, but today's date cannot be read from the clock";
        return false;
    }
    return false;
}

std::string TooLongLineMessage(std::string_view start)
{
    while (!start.empty() && IsBlank(start.front())) start.remove_prefix(1);
    return NotAnEntryMessage(start, true);
}
