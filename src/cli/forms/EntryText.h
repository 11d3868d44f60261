// One entry as it stands in an argument, a line or a field: the blanks that
// may stand around it, the most bytes it may take with them, and its
// conversion by the forms, with the message of a refusal.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "cli/forms/CountForms.h"
#include "cli/forms/EntryForms.h"
#include "cli/forms/Refusals.h"

// The most bytes an entry may take, the blanks around it not counted: the
// longest entry with room to spare. Longer text holds no entry.
inline constexpr std::size_t LongestEntryText = 64;
static_assert(ResultCapacity >= LongestEntryText + 2, "a result is at most two bytes longer than its entry");

// The most bytes a line or a field may take with the blanks around its
// entry, its line end not counted: fixed-width records pad their dates with
// blanks (80-column card images, DB2's CHAR columns). A bound, so that a
// line is held in the same small memory whatever it holds; longer text is
// refused as too long, whatever its blanks.
inline constexpr std::size_t LongestPaddedText = 4096;

// What may stand around an entry: blanks, tabs and the CR of a CR LF.
constexpr bool IsEntryBlank(char c) noexcept
{
    return c == ' ' || c == '\t' || c == '\r';
}

// The entry without the blanks around it.
inline std::string_view TrimEntry(std::string_view text) noexcept
{
    while (!text.empty() && IsEntryBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsEntryBlank(text.back())) text.remove_suffix(1);
    return text;
}

// A text too long to hold an entry, measured as it streams past in pieces,
// for the message that refuses it: its whole length, the length of what
// stands between its blanks, and the first bytes of that.
class TLongText {
public:
    TLongText() = default;
    explicit TLongText(std::string_view text) noexcept { Add(text); }

    void Add(std::string_view bytes) noexcept
    {
        for (const char c : bytes) {
            ++FLength;
            if (IsEntryBlank(c)) {
                if (FValueLength != 0) ++FBlanksAfterValue;
                continue;
            }
            FValueLength += FBlanksAfterValue + 1;
            FBlanksAfterValue = 0;
        }
        // The first bytes of the value, blanks inside it too.
        while (!bytes.empty() && FStartSize == 0 && IsEntryBlank(bytes.front())) bytes.remove_prefix(1);
        const std::size_t kept = std::min(bytes.size(), FStart.size() - FStartSize);
        std::copy_n(bytes.data(), kept, FStart.data() + FStartSize);
        FStartSize += kept;
    }

    std::uint64_t Length() const noexcept { return FLength; }
    std::uint64_t ValueLength() const noexcept { return FValueLength; }
    bool IsBlank() const noexcept { return FValueLength == 0; }
    // The value's first bytes (with the blanks after them, when it is short).
    std::string_view Start() const noexcept
    {
        return {FStart.data(), static_cast<std::size_t>(std::min<std::uint64_t>(FStartSize, FValueLength))};
    }

private:
    std::uint64_t FLength = 0;
    std::uint64_t FValueLength = 0;
    std::uint64_t FBlanksAfterValue = 0;
    std::array<char, LongestEntryText> FStart{};
    std::size_t FStartSize = 0;
};

// What became of an entry.
enum class TEntryAnswer {
    Converted,  // the result is in the room
    Kept,       // an entry of the kind that is not to be converted: it stands as it was
    Refused,    // why is in the message
};

// A trimmed entry (of any length: a blank one, empty, is kept as a blank
// date; a longer one than LongestEntryText is refused) converted into out (room for ResultCapacity bytes), with
// the result's size; or why it was refused, in message. Nothing is
// allocated for an entry that converts.
[[gnu::always_inline]] inline TEntryAnswer AnswerEntry(std::string_view entry, const TEntryRules& rules,
                                                       const TCommonRoute& route, char* out,
                                                        std::size_t& size, std::string& message)
{
    if (entry.empty()) return TEntryAnswer::Kept;  // data has blank dates
    if (entry.size() > LongestEntryText) [[unlikely]] {
        message = TooLongEntryMessage(TLongText(entry), rules);
        return TEntryAnswer::Refused;
    }
    const TEntryResult result = ConvertEntry(entry, rules, route, out);
    if (result.Outcome == TEntryOutcome::Converted) {
        size = result.Size;
        return TEntryAnswer::Converted;
    }
    if (result.Outcome == TEntryOutcome::Kept) return TEntryAnswer::Kept;
    PutRefusalMessage(message, entry, result, rules);
    return TEntryAnswer::Refused;
}
