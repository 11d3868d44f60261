#include "Entry.h"

#include <algorithm>
#include <cstddef>

#include "base/Utf8.h"

namespace {

bool IsBlank(char c) noexcept
{
    return c == ' ' || c == '\t' || c == '\r';
}

// Five to eight ASCII digits; the field's own filter lets nothing else in.
bool IsDigitEntry(std::string_view entry) noexcept
{
    return entry.size() >= 5 && entry.size() <= 8 &&
           std::all_of(entry.begin(), entry.end(), [](char c) { return c >= '0' && c <= '9'; });
}

TConversion Convert(std::string_view entry, const TConversionOptions& options) noexcept
{
    return EntryFormOf(entry) == TEntryForm::OrdinalDate ? ConvertOrdinalDate(entry, options)
                                                         : ConvertCalendarDate(entry, options);
}

// A refused line can be anything; its message shows enough of it to find it.
constexpr std::size_t NamedEntryLimit = 40;

}  // namespace

std::string_view TrimEntry(std::string_view text) noexcept
{
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

TEntryOutcome::TEntryOutcome(std::string_view entry, const TConversionOptions& options) noexcept
    : FEntry(entry),
      FDigitsOnly(IsDigitEntry(entry)),
      FConversion(FDigitsOnly ? Convert(entry, options) : TConversion::Result({}))
{
}

std::string TEntryOutcome::Message() const
{
    if (FDigitsOnly) return FConversion.Message();
    std::string message = "'";
    if (FEntry.size() <= NamedEntryLimit) {
        message += FEntry;
    } else {
        // Cut between two UTF-8 characters.
        std::size_t end = NamedEntryLimit;
        while (end > 0 && IsContinuationByte(FEntry[end])) --end;
        message += FEntry.substr(0, end);
        message += "...";
    }
    message += "' is not an entry: 5 or 7 digits (YYDDD, YYYYDDD) or 6 or 8 digits (YYMMDD, YYYYMMDD)";
    return message;
}
