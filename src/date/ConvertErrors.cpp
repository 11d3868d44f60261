#include "ConvertErrors.h"

#include <string>

#include "base/Exceptions.h"

namespace {

std::string Quoted(std::string_view text, std::string_view tail)
{
    std::string message;
    message.reserve(text.size() + tail.size() + 2);
    message += '\'';
    message += text;
    message += '\'';
    message += tail;
    return message;
}

}  // namespace

void ThrowNotADate(std::string_view text)
{
    throw EConvertError(Quoted(text, " は日付ではありません"));
}

void ThrowNotAnInteger(std::string_view text)
{
    throw EConvertError(Quoted(text, " は整数ではありません"));
}

void ThrowNotConvertibleToDate()
{
    throw EConvertError("日付に変換できない値が渡されました");
}
