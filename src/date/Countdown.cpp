// The five label texts of the day count to 2000/01/01.
#include "Countdown.h"

#include <cstdint>
#include <string>

#include "DecimalText.h"

std::string CountdownText(std::int32_t daysToTarget)
{
    if (daysToTarget == 1) return "It's tomorrow";
    if (daysToTarget == 0) return "It's today";
    if (daysToTarget == -1) return "It's yesterday";
    // The magnitude in 64 bits: the most negative count has no 32-bit one.
    const std::int64_t days = daysToTarget;
    if (days >= 2) return std::string(TDecimalText(days).View()) + " days after";
    return std::string(TDecimalText(-days).View()) + " days before";
}
