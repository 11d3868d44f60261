// Counting and cutting UTF-8 text by characters. The entry field holds
// characters, and a pasted non-digit must be named whole in an error.
#pragma once

#include <cstddef>
#include <string_view>

constexpr bool IsContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

constexpr std::size_t CharacterCount(std::string_view text)
{
    std::size_t count = 0;
    for (const char c : text)
        count += IsContinuationByte(c) ? 0 : 1;
    return count;
}

// Characters first..first+count-1 (counted from 1), cut short where the text ends.
constexpr std::string_view CharacterGroup(std::string_view text, std::size_t first, std::size_t count)
{
    std::size_t begin = 0;
    for (std::size_t skipped = 1; skipped < first && begin < text.size(); ++skipped)
        do
            ++begin;
        while (begin < text.size() && IsContinuationByte(text[begin]));
    std::size_t end = begin;
    for (std::size_t taken = 0; taken < count && end < text.size(); ++taken)
        do
            ++end;
        while (end < text.size() && IsContinuationByte(text[end]));
    return text.substr(begin, end - begin);
}

static_assert(CharacterCount("1999365") == 7);
static_assert(CharacterCount("99\xEF\xBC\x99" "01") == 5);   // a full-width digit is one character
static_assert(CharacterGroup("99\xEF\xBC\x99" "01", 3, 3) == "\xEF\xBC\x99" "01");
static_assert(CharacterGroup("1999", 5, 3).empty());
