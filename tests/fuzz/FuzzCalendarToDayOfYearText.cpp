// CalendarToDayOfYearText on arbitrary bytes, with the mark on and off and
// in two centuries: a number text or EConvertError, nothing else. Entries of
// digits alone must give a day of the year.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "date/DateTime.h"
#include "base/Exceptions.h"
#include "date/OrdinalConversion.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view entry(reinterpret_cast<const char*>(data), size);
    const bool digitsOnly = (size == 6 || size == 8) &&
                            entry.find_first_not_of("0123456789") == std::string_view::npos;
    for (const int currentYear : {1999, 2024}) {
        for (const bool mark : {true, false}) {
            try {
                const std::int32_t day = ReadIntegerText(CalendarToDayOfYearText(entry, mark, currentYear));
                if (digitsOnly && (day < 1 || day > 366)) std::abort();
            } catch (const EConvertError&) {
            }
        }
    }
    return 0;
}
