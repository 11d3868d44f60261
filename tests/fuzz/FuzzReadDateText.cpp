// ReadDateText on arbitrary bytes: a date or EConvertError, nothing else.
// A date that is read must be written and read back to the same day.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "date/DateTime.h"
#include "base/Exceptions.h"

namespace {

void ReadAndCheck(std::string_view text, int currentYear, const TShortDateSettings& settings)
{
    try {
        const TDateTime value = ReadDateText(text, currentYear, settings);
        if (value != static_cast<double>(static_cast<std::int32_t>(value))) std::abort();
        if (ReadDateText(FormatDateText("yyyy/mm/dd", value), currentYear) != value) std::abort();
    } catch (const EConvertError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ReadAndCheck(text, 1999, TShortDateSettings{});
    ReadAndCheck(text, 2024, TShortDateSettings{});
    ReadAndCheck(text, 2024, TShortDateSettings{'.', "dd.mm.yyyy"});
    ReadAndCheck(text, 1, TShortDateSettings{'-', "m-d-yy"});
    return 0;
}
