// Timings of the date core: one conversion of each kind, and a sweep over
// every day of the years 1 to 9999. Run by hand, never by ctest.
#include <cstdint>
#include <string>

#include <benchmark/benchmark.h>

#include "date/Countdown.h"
#include "date/DateTime.h"
#include "base/Exceptions.h"
#include "date/OrdinalConversion.h"

namespace {

constexpr std::int32_t FirstDayNumber = 1;        // 0001/01/01
constexpr std::int32_t LastDayNumber = 3652059;   // 9999/12/31

// One call, made over and over.
template <typename Call>
void SingleCall(benchmark::State& state, Call call)
{
    for (auto _ : state) benchmark::DoNotOptimize(call());
}
BENCHMARK_CAPTURE(SingleCall, OrdinalToCalendar, [] { return OrdinalToCalendarText("1999365", true, 1999); });
BENCHMARK_CAPTURE(SingleCall, OrdinalToCalendarTwoDigitYear, [] { return OrdinalToCalendarText("99366", true, 1999); });
BENCHMARK_CAPTURE(SingleCall, CalendarToDayOfYear, [] { return CalendarToDayOfYearText("19991231", true, 1999); });
BENCHMARK_CAPTURE(SingleCall, CalendarToDayOfYearTwoDigitYear,
                  [] { return CalendarToDayOfYearText("991231", true, 1999); });
BENCHMARK_CAPTURE(SingleCall, ReadDate, [] { return ReadDateText("1999/12/31", 1999); });
BENCHMARK_CAPTURE(SingleCall, FormatDate, [] { return FormatDateText("yyyy/mm/dd", 36525.0); });
BENCHMARK_CAPTURE(SingleCall, ReadInteger, [] { return ReadIntegerText("0x7530"); });
BENCHMARK_CAPTURE(SingleCall, Countdown, [] { return CountdownText(95); });

void RefusedCalendarDate(benchmark::State& state)
{
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(CalendarToDayOfYearText("19990230", true, 1999));
        } catch (const EConvertError& error) {
            benchmark::DoNotOptimize(error.Message().data());
        }
    }
}
BENCHMARK(RefusedCalendarDate);

// Every day: its value from the day stamp, written as a date text and read back.
void SweepDateTexts(benchmark::State& state)
{
    for (auto _ : state) {
        for (std::int32_t day = FirstDayNumber; day <= LastDayNumber; ++day) {
            const TDateTime value = FromDayStamp(TDayStamp{0, day});
            benchmark::DoNotOptimize(ReadDateText(FormatDateText("yyyy/mm/dd", value), 1999));
        }
    }
    state.SetItemsProcessed(state.iterations() * LastDayNumber);
}
BENCHMARK(SweepDateTexts)->Unit(benchmark::kMillisecond);

// Every day of the years 100 to 9999 as YYYYMMDD and as YYYYDDD.
void SweepConversions(benchmark::State& state)
{
    std::int64_t conversions = 0;
    for (auto _ : state) {
        const std::int32_t first = ToDayStamp(ReadDateText("100/1/1", 1999)).DayNumber;
        for (std::int32_t day = first; day <= LastDayNumber; ++day) {
            std::string calendar = FormatDateText("yyyymmdd", FromDayStamp(TDayStamp{0, day}));
            const std::string dayOfYear = CalendarToDayOfYearText(calendar, true, 1999);
            std::string ordinal = calendar.substr(0, 4);
            ordinal.append(3 - dayOfYear.size(), '0');
            ordinal += dayOfYear;
            benchmark::DoNotOptimize(OrdinalToCalendarText(ordinal, true, 1999));
            conversions += 2;
        }
    }
    state.SetItemsProcessed(conversions);
}
BENCHMARK(SweepConversions)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
