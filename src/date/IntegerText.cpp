// Reading and writing integer texts: decimal with an optional sign, or
// hexadecimal after "$", "x", "X", "0x" or "0X".
#include <cstdint>
#include <string>
#include <string_view>

#include "ConvertErrors.h"
#include "DateTime.h"
#include "DecimalText.h"

namespace {

int HexDigitValue(char c) noexcept
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool IsDecimalDigit(char c) noexcept { return c >= '0' && c <= '9'; }

// Hex digits are taken as 32 raw bits, so $FFFFFFFF is -1.
bool ReadHex(std::string_view digits, std::int32_t& value) noexcept
{
    if (digits.empty()) return false;
    std::uint32_t bits = 0;
    int significant = 0;
    for (const char c : digits) {
        const int digit = HexDigitValue(c);
        if (digit < 0) return false;
        if (bits == 0 && digit == 0) continue;  // leading zeros are free
        if (++significant > 8) return false;
        bits = (bits << 4) | static_cast<std::uint32_t>(digit);
    }
    value = static_cast<std::int32_t>(bits);
    return true;
}

bool ReadDecimal(std::string_view text, std::int32_t& value) noexcept
{
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return false;
    // The magnitude may reach 2^31 for the most negative value; anything
    // beyond is refused before it can overflow 64 bits.
    constexpr std::int64_t limit = std::int64_t{1} << 31;
    std::int64_t magnitude = 0;
    for (const char c : text) {
        if (!IsDecimalDigit(c)) return false;
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > limit) return false;
    }
    if (!negative && magnitude == limit) return false;
    value = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
    return true;
}

}  // namespace

bool TryReadIntegerText(std::string_view text, std::int32_t& value) noexcept
{
    std::string_view rest = text;
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);

    if (!rest.empty() && (rest.front() == '$' || rest.front() == 'x' || rest.front() == 'X')) {
        return ReadHex(rest.substr(1), value);
    }
    if (rest.size() >= 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X')) {
        return ReadHex(rest.substr(2), value);
    }
    return ReadDecimal(rest, value);
}

std::int32_t ReadIntegerText(std::string_view text)
{
    std::int32_t value = 0;
    if (!TryReadIntegerText(text, value)) ThrowNotAnInteger(text);
    return value;
}

std::string IntegerText(std::int32_t value)
{
    return std::string(TDecimalText(value).View());
}
