/*
 * Works out the countdown label's wording from the signed number of days between a given date and
 * 2000-01-01, with today's date taken from the local clock.
 */
#include "CountdownOracle.h"

namespace vt::e2e {

namespace {

// Days since 1970-01-01 in the proleptic Gregorian calendar (H. Hinnant's
// days_from_civil); only differences are used.
long DaysFromCivil(int year, int month, int day)
{
    // The year is counted from March so that a leap day comes last: 2000-01-01 becomes year 1999,
    // day 306, and gives 10957.
    year -= month <= 2;
    const long era = (year >= 0 ? year : year - 399) / 400;
    const long yearOfEra = year - era * 400;
    const long dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

}  // namespace

std::string ExpectedCountText(int year, int month, int day)
{
    // Positive before 2000-01-01: 1999-12-31 gives 1, 2000-01-02 gives -1.
    const long n = DaysFromCivil(2000, 1, 1) - DaysFromCivil(year, month, day);
    switch (n) {
    case 1:
        return "It's tomorrow";
    case 0:
        return "It's today";
    case -1:
        return "It's yesterday";
    default:
        return n > 0 ? std::to_string(n) + " days after" : std::to_string(-n) + " days before";
    }
}

SYSTEMTIME LocalToday()
{
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return now;
}

std::string ExpectedCountTextToday()
{
    const SYSTEMTIME today = LocalToday();
    return ExpectedCountText(today.wYear, today.wMonth, today.wDay);
}

}  // namespace vt::e2e
