// The " 00-50 is Y2K" rule for two-digit years, shared by the window's
// conversions and vtdate's: with the option on, the years 00..50 are
// 2000..2050. Every other year below 100 is left as it is, for the date
// reading to put it in the current century.
#pragma once

#include <cstdint>

namespace twodigityear {

inline constexpr std::int32_t LastY2KYear = 50;
inline constexpr std::int32_t Y2KCentury = 2000;

// Years below this are written with one or two digits: they take the
// current century.
inline constexpr std::int32_t FirstYearOfItsOwn = 100;

// year: the two digits' value, 0..99.
constexpr std::int32_t YearOf(std::int32_t year, bool twoDigitYearIsY2K) noexcept
{
    return twoDigitYearIsY2K && year <= LastY2KYear ? year + Y2KCentury : year;
}

// The hundreds of a year, which one- and two-digit years take.
constexpr std::int32_t CenturyOf(std::int32_t year) noexcept
{
    return year / FirstYearOfItsOwn * FirstYearOfItsOwn;
}

static_assert(YearOf(0, true) == 2000 && YearOf(50, true) == 2050 && YearOf(51, true) == 51);
static_assert(YearOf(0, false) == 0 && YearOf(99, false) == 99);
static_assert(CenturyOf(1999) == 1900 && CenturyOf(2000) == 2000 && CenturyOf(42) == 0);

}  // namespace twodigityear
