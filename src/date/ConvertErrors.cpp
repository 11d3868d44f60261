/*
 * Builds the messages for refused date and integer texts separately from throwing them, so a
 * caller that avoids exceptions can report the same wording.
 */
#include "ConvertErrors.h"

#include <string>

#include "base/Exceptions.h"

namespace {

std::string Quoted(std::string_view text, std::string_view tail)
{
    std::string message;
    // The 2 is the pair of quotes.
    message.reserve(text.size() + tail.size() + 2);
    message += '\'';
    message += text;
    message += '\'';
    message += tail;
    return message;
}

}  // namespace

std::string NotADateMessage(std::string_view text)
{
    return Quoted(text, " は日付ではありません");
}

std::string NotAnIntegerMessage(std::string_view text)
{
    return Quoted(text, " は整数ではありません");
}

void ThrowNotADate(std::string_view text)
{
    throw EConvertError(NotADateMessage(text));
}

void ThrowNotAnInteger(std::string_view text)
{
    throw EConvertError(NotAnIntegerMessage(text));
}

// Quotes nothing: its callers refuse a clock's date or a number, not a text.
void ThrowNotConvertibleToDate()
{
    throw EConvertError("日付に変換できない値が渡されました");
}
