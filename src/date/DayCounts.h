// Days counted from a first day, as the "Julian dates" of astronomers,
// mainframes and spreadsheets are: each kind of count is the day number and
// an offset, from the kind's first day on. One row of DayCountKinds per kind.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "DayNumber.h"

namespace daycount {

// One kind of count. A day's count is its day number plus Offset, for every
// day from FirstDayNumber on; the days before it have no count of the kind.
struct TDayCountKind {
    std::string_view Name;
    std::int64_t Offset = 0;
    std::int32_t FirstDayNumber = daynumber::FirstDayNumber;
    // Excel's 1900 system takes 1900 for a leap year: it counts a February 29
    // that never was right after this day (0: none). Offset is that of the
    // days after it; the days up to it count one less.
    std::int32_t PhantomDayAfter = 0;
};

// The offset that gives the day of a calendar date that count.
constexpr std::int64_t OffsetOf(std::int64_t count, std::int32_t year, std::int32_t month, std::int32_t day) noexcept
{
    return count - daynumber::DayNumberOf(year, month, day);
}

inline constexpr std::array DayCountKinds{
    // Julian Day Number, the astronomers' count.
    TDayCountKind{.Name = "jdn", .Offset = OffsetOf(2451545, 2000, 1, 1)},
    // Modified Julian Date: the JDN less 2400000.5, at midnight.
    TDayCountKind{.Name = "mjd", .Offset = OffsetOf(0, 1858, 11, 17)},
    // IBM's CEEDAYS: from the first day of the Gregorian calendar.
    TDayCountKind{.Name = "lilian",
                  .Offset = OffsetOf(1, 1582, 10, 15),
                  .FirstDayNumber = daynumber::DayNumberOf(1582, 10, 15)},
    // COBOL's INTEGER-OF-DATE.
    TDayCountKind{
        .Name = "ansi", .Offset = OffsetOf(1, 1601, 1, 1), .FirstDayNumber = daynumber::DayNumberOf(1601, 1, 1)},
    // A spreadsheet's serial in the 1900 system: 1 is 1900-01-01, 60 the
    // 1900-02-29 that never was, 61 is 1900-03-01.
    TDayCountKind{.Name = "excel",
                  .Offset = OffsetOf(61, 1900, 3, 1),
                  .FirstDayNumber = daynumber::DayNumberOf(1900, 1, 1),
                  .PhantomDayAfter = daynumber::DayNumberOf(1900, 2, 28)},
    // The 1904 system of old Macintosh spreadsheets.
    TDayCountKind{
        .Name = "excel1904", .Offset = OffsetOf(0, 1904, 1, 1), .FirstDayNumber = daynumber::DayNumberOf(1904, 1, 1)},
    // Days since the Unix epoch, as in /etc/shadow.
    TDayCountKind{.Name = "unix", .Offset = OffsetOf(0, 1970, 1, 1)},
    // The day number itself.
    TDayCountKind{.Name = "rata-die", .Offset = OffsetOf(1, 1, 1, 1)},
};

// The names of the kinds in the table's order, for --help and the shell's
// completion.
inline constexpr std::array<std::string_view, DayCountKinds.size()> DayCountKindNames = [] {
    std::array<std::string_view, DayCountKinds.size()> names{};
    for (std::size_t i = 0; i < names.size(); ++i) names[i] = DayCountKinds[i].Name;
    return names;
}();

// The row of the kind of that name (exact, lower case); none for an unknown
// name.
constexpr const TDayCountKind* DayCountKindNamed(std::string_view name) noexcept
{
    for (const TDayCountKind& kind : DayCountKinds) {
        if (kind.Name == name) return &kind;
    }
    return nullptr;
}

// A count without its checks; dayNumber: FirstDayNumber..LastDayNumber.
constexpr std::int64_t CountOfValidDay(const TDayCountKind& kind, std::int32_t dayNumber) noexcept
{
    return dayNumber + kind.Offset - (dayNumber <= kind.PhantomDayAfter ? 1 : 0);
}

// The count of the kind's first day, and that of 9999-12-31.
constexpr std::int64_t FirstCountOf(const TDayCountKind& kind) noexcept
{
    return CountOfValidDay(kind, kind.FirstDayNumber);
}

constexpr std::int64_t LastCountOf(const TDayCountKind& kind) noexcept
{
    return CountOfValidDay(kind, daynumber::LastDayNumber);
}

// A day's count; none for a day before the kind's first day (ansi, excel,
// excel1904, lilian) or outside 0001-01-01..9999-12-31.
constexpr std::optional<std::int64_t> CountOfDayNumber(const TDayCountKind& kind, std::int32_t dayNumber) noexcept
{
    if (dayNumber < kind.FirstDayNumber || dayNumber > daynumber::LastDayNumber) return std::nullopt;
    return CountOfValidDay(kind, dayNumber);
}

enum class TCountRefusal : std::uint8_t {
    None,
    PhantomDay,       // Excel's serial 60, the 1900-02-29 that never was
    BeforeFirstDay,   // before the first day of a kind that starts after 0001-01-01: lilian 0, excel 0
    OutsideCalendar,  // a day before 0001-01-01 or after 9999-12-31
};

struct TCountedDay {
    std::int32_t DayNumber = 0;  // 1..3652059 when not refused
    TCountRefusal Refusal = TCountRefusal::None;
    friend constexpr bool operator==(const TCountedDay&, const TCountedDay&) = default;
};

// The day of a count. Every 64-bit count is compared with the kind's first
// and last counts before any arithmetic, so a huge one is refused rather
// than overflowing.
constexpr TCountedDay DayNumberOfCount(const TDayCountKind& kind, std::int64_t count) noexcept
{
    if (count < FirstCountOf(kind)) {
        const bool startsLater = kind.FirstDayNumber > daynumber::FirstDayNumber;
        return {0, startsLater ? TCountRefusal::BeforeFirstDay : TCountRefusal::OutsideCalendar};
    }
    if (count > LastCountOf(kind)) return {0, TCountRefusal::OutsideCalendar};
    // FirstCountOf(kind) <= count <= LastCountOf(kind): the day lies in 1..3652059.
    std::int64_t day = count - kind.Offset;
    if (kind.PhantomDayAfter != 0) {
        const std::int64_t phantom = kind.PhantomDayAfter + kind.Offset;
        if (count == phantom) return {0, TCountRefusal::PhantomDay};
        if (count < phantom) ++day;
    }
    return {static_cast<std::int32_t>(day), TCountRefusal::None};
}

namespace anchors {

constexpr const TDayCountKind& Kind(std::string_view name) { return *DayCountKindNamed(name); }

constexpr bool Counts(std::string_view name, std::int64_t count, std::int32_t year, std::int32_t month, std::int32_t day)
{
    const std::int32_t dayNumber = daynumber::DayNumberOf(year, month, day);
    return CountOfDayNumber(Kind(name), dayNumber) == count &&
           DayNumberOfCount(Kind(name), count) == TCountedDay{dayNumber, TCountRefusal::None};
}

constexpr bool Refuses(std::string_view name, std::int64_t count, TCountRefusal refusal)
{
    return DayNumberOfCount(Kind(name), count) == TCountedDay{0, refusal};
}

constexpr bool NamesAreUnique()
{
    for (std::size_t i = 0; i < DayCountKinds.size(); ++i) {
        for (std::size_t j = i + 1; j < DayCountKinds.size(); ++j) {
            if (DayCountKinds[i].Name == DayCountKinds[j].Name) return false;
        }
    }
    return true;
}

static_assert(NamesAreUnique());
static_assert(DayCountKindNamed("jdn") == &DayCountKinds[0] && DayCountKindNamed("JDN") == nullptr);
static_assert(Counts("jdn", 2451545, 2000, 1, 1) && Counts("jdn", 2299161, 1582, 10, 15));
static_assert(Counts("jdn", 1721426, 1, 1, 1) && Refuses("jdn", 1721425, TCountRefusal::OutsideCalendar));
static_assert(Counts("mjd", 0, 1858, 11, 17) && Counts("mjd", 51544, 2000, 1, 1));
static_assert(Counts("lilian", 1, 1582, 10, 15) && Counts("lilian", 152385, 2000, 1, 1));
static_assert(Refuses("lilian", 0, TCountRefusal::BeforeFirstDay));
static_assert(Counts("ansi", 1, 1601, 1, 1) && Counts("ansi", 145732, 2000, 1, 1));
static_assert(Counts("excel", 1, 1900, 1, 1) && Counts("excel", 59, 1900, 2, 28) && Counts("excel", 61, 1900, 3, 1));
static_assert(Counts("excel", 36526, 2000, 1, 1) && Counts("excel", 45658, 2025, 1, 1));
static_assert(Refuses("excel", 60, TCountRefusal::PhantomDay) && Refuses("excel", 0, TCountRefusal::BeforeFirstDay));
static_assert(Counts("excel1904", 0, 1904, 1, 1) && Counts("excel1904", 35064, 2000, 1, 1));
static_assert(Counts("unix", 0, 1970, 1, 1) && Counts("unix", -1, 1969, 12, 31) && Counts("unix", 10957, 2000, 1, 1));
static_assert(Counts("rata-die", 1, 1, 1, 1) && Counts("rata-die", 730120, 2000, 1, 1));
static_assert(Refuses("rata-die", 0, TCountRefusal::OutsideCalendar));
static_assert(Refuses("rata-die", 3652060, TCountRefusal::OutsideCalendar));

}  // namespace anchors

}  // namespace daycount
