// The label text of the day count to 2000/01/01.
#pragma once

#include <cstdint>
#include <string>

#include "DayNumber.h"

// 2000/01/01, the day the count runs to.
inline constexpr std::int32_t CountdownTargetDayNumber = daynumber::DayNumberOf(2000, 1, 1);

// daysToTarget: target day number minus today's day number.
std::string CountdownText(std::int32_t daysToTarget);
