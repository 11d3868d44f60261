// The label text of the day count to 2000/01/01.
#pragma once

#include <cstdint>
#include <string>

// daysToTarget: target day number minus today's day number.
std::string CountdownText(std::int32_t daysToTarget);
