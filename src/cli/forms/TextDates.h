// Dates where they stand in free text: YYYY-DDD and YYYY/DDD (or, to
// ordinal dates, YYYY-MM-DD and YYYY/MM/DD; to week dates, all four), and
// the week date YYYY-Www-D, four-digit years only, the '-' forms with an
// optional ISO 8601 time after a 'T'. A week alone, YYYY-Www, means the week
// in a sentence, not its Monday, and stays. A date is one only
// where it stands alone: no letter or digit touches it, and it is no link
// of a longer chain of numbers joined by '-' or '/'. A date-shaped text that
// names no day is no date: in free text it may mean something else.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "cli/forms/EntryForms.h"
#include "cli/forms/FixedDigits.h"
#include "cli/forms/CommonForms.h"
#include "cli/forms/TimeOfDay.h"
#include "cli/forms/WeekForms.h"
#include "cli/results/ResultText.h"
#include "date/DayNumber.h"

namespace textdates {

// The most bytes that a date and its time take, and the two bytes after
// them that tell whether it stands alone: a reader that holds this many
// bytes past a date's start knows whether a date stands there.
inline constexpr std::size_t LongestDateInText = 10 + 1 + timeofday::LongestTime + 2;

// What the caller writes past the end of the text, and how many bytes of
// it: a byte of no date, so that a date cut by the end is refused by its
// digits and one that ends there stands alone, as the end itself would
// have it, without a test of the end at every date. The most read past the
// end: the date's last digit is at most six bytes past its separator, and
// two bytes after it tell whether it stands alone.
inline constexpr char PastTheText = '\n';
inline constexpr std::size_t ReadPastTheText = 8;

using fixeddigits::IsDigit;

// What may not touch a date: ASCII letters and digits. Bytes of other
// scripts may, so that a date stands out in Japanese text too. A table:
// every date found asks it twice.
struct TWordBytes {
    bool Of[256]{};

    constexpr TWordBytes()
    {
        for (int c = 0; c < 256; ++c) {
            Of[c] = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        }
    }
};

inline constexpr TWordBytes WordBytes;

constexpr bool IsWordByte(char c) noexcept
{
    return WordBytes.Of[static_cast<unsigned char>(c)];
}

constexpr std::int32_t ValueOf(const char* p, std::size_t count) noexcept
{
    return fixeddigits::ValueOfDigits({p, count});
}

// A date found and converted: where it ends in the text (after its time),
// and the size of its conversion in the room.
struct TConvertedDate {
    const char* End = nullptr;  // nullptr: no date stands there
    std::size_t Size = 0;
};

// The shapes of a date in text, by the bytes after its first separator.
enum class TTextDateShape {
    None,
    Ordinal,   // YYYY?DDD
    Calendar,  // YYYY?MM?DD
    Week,      // YYYY-Www-D
};

// The shape of the date at start whose first separator is mark, among those
// that the target converts: every digit in place, the day not yet checked.
[[gnu::always_inline]] inline TTextDateShape ShapeAt(const char* const start, char mark, TConversionTarget target) noexcept
{
    const char* const separator = start + commonforms::SeparatorPlace;
    const auto yearDigits = [start] { return IsDigit(start[0]) && IsDigit(start[1]) && IsDigit(start[2]) && IsDigit(start[3]); };
    if (mark == '-' && separator[1] == weekforms::WeekMark) {
        const bool week = target != TConversionTarget::Week && yearDigits() && IsDigit(separator[2]) &&
                          IsDigit(separator[3]) && separator[4] == '-' && IsDigit(separator[5]);
        return week ? TTextDateShape::Week : TTextDateShape::None;
    }
    // To calendar dates, the ordinal date's digits are read as it converts.
    if (target == TConversionTarget::Calendar) return TTextDateShape::Ordinal;
    const bool calendar = yearDigits() && IsDigit(separator[1]) && IsDigit(separator[2]) && separator[3] == mark &&
                          IsDigit(separator[4]) && IsDigit(separator[5]);
    if (calendar) return TTextDateShape::Calendar;
    return target == TConversionTarget::Week && yearDigits() ? TTextDateShape::Ordinal : TTextDateShape::None;
}

// A week date's calendar date in text: ISO 8601's, as its week date was.
inline constexpr resulttext::TMonthDaySeparators WeekDateSeparators = resulttext::MonthDaySeparatorsOf('-');

// The day of a date of the shape at start, if it names one.
inline weekforms::TReadDay DayAt(const char* const start, TTextDateShape shape) noexcept
{
    if (shape == TTextDateShape::Week) return weekforms::ReadExtendedWeekDateAt(start);
    const char* const separator = start + commonforms::SeparatorPlace;
    const std::int32_t year = ValueOf(start, 4);
    if (year < daynumber::FirstYear) return {};
    if (shape == TTextDateShape::Calendar) {
        const std::int32_t month = ValueOf(separator + 1, 2);
        const std::int32_t day = ValueOf(separator + 4, 2);
        if (!daynumber::IsValidDate(year, month, day)) return {};
        return {true, {year, daynumber::DaysBeforeMonth(year, month) + day}};
    }
    const std::int32_t dayOfYear = ValueOf(separator + 1, 3);  // -1: not three digits
    if (dayOfYear < 1 || dayOfYear > daynumber::DaysInYear(year)) return {};
    return {true, {year, dayOfYear}};
}

// The date whose first separator is at separator, converted into out (room
// for ResultCapacity bytes). The two bytes before the date's start and every
// byte to end are readable; end is the end of the text, followed by
// ReadPastTheText bytes of PastTheText, or at least LongestDateInText bytes
// past the date's start.
[[gnu::always_inline]] inline TConvertedDate ConvertDateAt(const char* const separator, const char* const end, TConversionTarget target,
                                    bool iso, char* const out) noexcept
{
    const char* const start = separator - commonforms::SeparatorPlace;
    const char mark = *separator;
    // Standing alone before: nothing of a word, and no number joined on.
    if (IsWordByte(start[-1]) || (fixeddigits::IsDateSeparator(start[-1]) && IsDigit(start[-2]))) return {};

    const TTextDateShape shape = ShapeAt(start, mark, target);
    if (shape == TTextDateShape::None) return {};
    const std::size_t dateLength =
        shape == TTextDateShape::Ordinal ? commonforms::OrdinalDateLength : commonforms::CalendarDateLength;
    const char* const dateEnd = start + dateLength;
    const char* after = dateEnd;
    if (*after == 'T' && mark == '-') {
        const char* const timeEnd = timeofday::EndOfTime(after + 1, end);
        if (timeEnd != after + 1) after = timeEnd;  // else the 'T' touches the date
    }
    // Standing alone after: the same, past the time.
    if (IsWordByte(after[0]) || (fixeddigits::IsDateSeparator(after[0]) && IsDigit(after[1]))) {
        return {};
    }

    const char written = iso ? '-' : mark;
    char* result = out;
    std::size_t size = 0;
    if (shape == TTextDateShape::Ordinal && target != TConversionTarget::Week) {
        // YYYY-DDD to its calendar date at once, as the common route does.
        size = commonforms::ConvertOrdinalDate(start, written, result);
        if (size == 0) return {};
        result += size;
    } else if (shape == TTextDateShape::Week && target == TConversionTarget::Calendar &&
               (size = weekforms::ConvertWeekDateAtOnce(start, WeekDateSeparators, result)) != 0) {
        // A week date whose day lies in its week-year, at once.
        result += size;
    } else {
        const weekforms::TReadDay date = DayAt(start, shape);
        if (!date.Valid) return {};
        if (target == TConversionTarget::Week) {
            result = weekforms::PutWeekDateOf(result, date.Day.Year, date.Day.DayOfYear);
        } else {
            result += weekforms::PutYearDay(result, date.Day, target == TConversionTarget::Ordinal, written);
        }
    }
    if (after != dateEnd) {  // 'T' and time
        result = resulttext::PutShortText(result, {dateEnd, static_cast<std::size_t>(after - dateEnd)});
    }
    return {after, static_cast<std::size_t>(result - out)};
}

}  // namespace textdates
