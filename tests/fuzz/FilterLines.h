// The lines of a filter's input and output, and the fields of a line, read
// plainly for the filter targets' checks: what vtdate's fast readers must
// agree with.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// The lines of a text without their LF; a last line without LF is a line.
inline std::vector<std::string_view> LinesOf(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// Where field `field` (from 1) of a line begins and ends: fields part at
// the delimiter, but not inside the quotes of a field that begins with a
// quote. False when the line has fewer fields.
inline bool FindField(std::string_view line, unsigned field, char delimiter, std::size_t& begin, std::size_t& end)
{
    unsigned number = 1;
    std::size_t start = 0;
    bool quoted = false;
    bool inQuotes = false;
    for (std::size_t i = 0; i <= line.size(); ++i) {
        if (i < line.size()) {
            const char c = line[i];
            if (inQuotes) {
                if (c == '"') inQuotes = false;
                continue;
            }
            if (c == '"' && (i == start || quoted)) {
                quoted = inQuotes = true;
                continue;
            }
            if (c != delimiter) continue;
        }
        if (number == field) {
            begin = start;
            end = i;
            return true;
        }
        ++number;
        start = i + 1;
        quoted = false;
    }
    return false;
}

// Text without the blanks, tabs and CR that may stand around an entry.
inline std::string_view WithoutBlanks(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return text.substr(text.size());
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Where the entry stands in a field: inside the quotes of a quoted field
// when only blanks follow the closing one, blanks around it left out.
inline std::string_view EntryOfField(std::string_view field)
{
    std::string_view entry = field;
    if (field.starts_with('"')) {
        const std::size_t closing = field.find_last_of('"');
        if (closing > 0 && WithoutBlanks(field.substr(closing + 1)).empty()) entry = field.substr(1, closing - 1);
    }
    return WithoutBlanks(entry);
}

// The number of fields of a line, parted as FindField parts them.
inline unsigned FieldCount(std::string_view line, char delimiter)
{
    unsigned count = 1;
    std::size_t begin = 0;
    std::size_t end = 0;
    while (FindField(line, count + 1, delimiter, begin, end)) ++count;
    return count;
}
