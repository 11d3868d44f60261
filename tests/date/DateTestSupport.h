// Helpers shared by the date core tests (and vtdate's tests against
// <chrono>): expected values computed with <chrono> rather than with the
// code under test, and the message of the conversion error a call raises.
#pragma once

#include <chrono>
#include <string>

#include "date/DateTime.h"
#include "base/Exceptions.h"

// The TDateTime of a calendar date, by the standard library's calendar.
inline TDateTime DateValueOf(int year, unsigned month, unsigned day)
{
    using namespace std::chrono;
    const sys_days date{std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}};
    const sys_days epoch{std::chrono::year{1899} / December / 30};
    return static_cast<TDateTime>((date - epoch).count());
}

// The parts of a <chrono> date as the numbers a date text is written from.
inline int YearOf(const std::chrono::year_month_day& date) { return static_cast<int>(date.year()); }
inline int MonthOf(const std::chrono::year_month_day& date)
{
    return static_cast<int>(static_cast<unsigned>(date.month()));
}
inline int DayOf(const std::chrono::year_month_day& date)
{
    return static_cast<int>(static_cast<unsigned>(date.day()));
}

// The message of the EConvertError that call raises; a marker text when it
// raises none, so that a missing error fails the comparison visibly.
template <class TCall>
std::string ConvertErrorOf(TCall&& call)
{
    try {
        call();
    } catch (const EConvertError& error) {
        return error.Message();
    }
    return "(no EConvertError)";
}

inline std::string NotADate(const std::string& text) { return "'" + text + "' は日付ではありません"; }
inline std::string NotAnInteger(const std::string& text) { return "'" + text + "' は整数ではありません"; }
