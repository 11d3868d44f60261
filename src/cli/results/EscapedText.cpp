/*
 * Makes outside text fit for a message: it is cut first and escaped after, so the limit counts
 * source bytes, and 40 control bytes become 160 characters.
 */
#include "cli/results/EscapedText.h"

#include <cstddef>

namespace {

// A refused text can be anything; a message shows enough of it to find it.
constexpr std::size_t NamedTextLimit = 40;
constexpr std::string_view Ellipsis = "\xE2\x80\xA6";  // U+2026

}  // namespace

void AppendEscaped(std::string& message, std::string_view bytes, bool cut)
{
    if (bytes.size() > NamedTextLimit) {
        bytes = bytes.substr(0, NamedTextLimit);
        // A text of 41 bytes gets the ellipsis even when the caller passed false.
        cut = true;
    }
    constexpr char hexDigits[] = "0123456789ABCDEF";
    for (const char c : bytes) {
        // Unsigned, as a negative char would index hexDigits out of range; a tab gives \x09.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && c != '\\') {
            message += c;
        } else {
            message += "\\x";
            message += hexDigits[byte >> 4];
            message += hexDigits[byte & 0xF];
        }
    }
    if (cut) message += Ellipsis;
}

std::string Quoted(std::string_view bytes, bool cut)
{
    std::string quoted = "'";
    AppendEscaped(quoted, bytes, cut);
    quoted += '\'';
    return quoted;
}
