// OrdinalToCalendarText on arbitrary bytes, with the mark on and off and in
// two centuries: a date text or EConvertError, nothing else.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/Exceptions.h"
#include "date/OrdinalConversion.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view entry(reinterpret_cast<const char*>(data), size);
    for (const int currentYear : {1999, 2024}) {
        for (const bool mark : {true, false}) {
            try {
                const std::string text = OrdinalToCalendarText(entry, mark, currentYear);
                // "yyyy/mm/dd" with four or more year digits.
                if (text.size() < 10 || text[text.size() - 3] != '/' || text[text.size() - 6] != '/') std::abort();
            } catch (const EConvertError&) {
            }
        }
    }
    return 0;
}
