// ReadIntegerText on arbitrary bytes: an integer or EConvertError, nothing
// else. An integer that is read must be written and read back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "date/DateTime.h"
#include "base/Exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const std::int32_t value = ReadIntegerText(text);
        if (ReadIntegerText(IntegerText(value)) != value) std::abort();
    } catch (const EConvertError&) {
    }
    return 0;
}
