#include "Entry.h"

#include "date/ConvertErrors.h"

namespace {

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

std::string RefusalMessage(std::string_view entry, const TDigitResult& result, const char* out)
{
    switch (result.Outcome) {
    case TDigitOutcome::NotADate:
        return NotADateMessage({out, result.Size});
    case TDigitOutcome::NeedsCurrentYear: {
        std::string message = "'";
        AppendEscaped(message, entry);   // digits only: they stand as they are
        message += "' takes the current century, but today's date cannot be read from the clock";
        return message;
    }
    case TDigitOutcome::NotAnEntry:
    case TDigitOutcome::Converted:
        break;
    }
    return NotAnEntryMessage(entry, false);
}

std::string TooLongLineMessage(std::string_view start)
{
    while (!start.empty() && IsEntryBlank(start.front())) start.remove_prefix(1);
    return NotAnEntryMessage(start, true);
}
