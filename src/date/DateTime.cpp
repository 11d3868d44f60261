// Today's date and the two forms of a day: the date value and the day stamp.
#include "DateTime.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "ConvertErrors.h"
#include "DayNumber.h"

namespace {

constexpr std::int64_t MillisecondsPerDay = 86400000;

bool FitsInt32(std::int64_t value) noexcept
{
    return value >= std::numeric_limits<std::int32_t>::min() &&
           value <= std::numeric_limits<std::int32_t>::max();
}

}  // namespace

TDateTime TodaysDate(const TClock& clock)
{
    const TLocalDate today = clock.Today();
    if (!daynumber::IsValidDate(today.Year, today.Month, today.Day)) ThrowNotConvertibleToDate();
    return daynumber::DayNumberOf(today.Year, today.Month, today.Day) - daynumber::DateTimeEpoch;
}

TDayStamp ToDayStamp(TDateTime value)
{
    const double milliseconds = value * static_cast<double>(MillisecondsPerDay);
    // Beyond 2^62 the rounding to 64 bits could overflow; such a value lies
    // millions of years away from any day stamp anyway. The negated test
    // also catches NaN.
    constexpr double limit = 4611686018427387904.0;
    if (!(std::fabs(milliseconds) < limit)) ThrowNotConvertibleToDate();
    const std::int64_t rounded = std::llround(milliseconds);

    std::int64_t dayNumber = 0;
    std::int64_t timeOfDay = 0;
    if (rounded >= 0) {
        dayNumber = rounded / MillisecondsPerDay + daynumber::DateTimeEpoch;
        timeOfDay = rounded % MillisecondsPerDay;
    } else {
        const std::int64_t magnitude = -rounded;
        dayNumber = daynumber::DateTimeEpoch - magnitude / MillisecondsPerDay;
        timeOfDay = magnitude % MillisecondsPerDay;
    }
    if (!FitsInt32(dayNumber)) ThrowNotConvertibleToDate();
    return {static_cast<std::int32_t>(timeOfDay), static_cast<std::int32_t>(dayNumber)};
}

TDateTime FromDayStamp(const TDayStamp& stamp)
{
    // Neither field is checked: a day number moved by any count of days
    // converts to the date that many days on. k + t/86400000 is the
    // millisecond count divided by 86400000, without a 64-bit product that
    // a double could not hold exactly.
    const std::int64_t days = std::int64_t{stamp.DayNumber} - daynumber::DateTimeEpoch;
    const double fraction = stamp.TimeOfDay / static_cast<double>(MillisecondsPerDay);
    return days >= 0 ? static_cast<double>(days) + fraction : static_cast<double>(days) - fraction;
}
