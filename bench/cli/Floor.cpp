// The floor of vtdate's benchmark: the least that a process converting the
// benchmark's bare lines must do, so that vtdate's time over it is what
// vtdate spends on being a tool (its checks, options, messages, streaming)
// and not what converting takes. It trusts its input: LF lines, valid dates
// of the two bare forms, YYYYMMDD to the day of the year and YYYYDDD to
// YYYY/MM/DD, with vtdate's output for them (the years of YYYYDDD from 100:
// vtdate reads 0099001 as a two-digit year); no options, no checks.
//
// What makes it the least:
// - One read of the whole input and one write of the whole output, into
//   and out of memory asked for in huge pages: on the benchmark's virtual
//   machine a fault on each fresh 4 KiB page cost more than converting the
//   page's lines (a million YYYYDDD lines: 4,700 faults, 73 ms of CPU time,
//   against 8.6 ms with huge pages).
// - A line's eight bytes are parsed in one 64-bit load (SWAR: the digits'
//   bytes become pairs, then fours, each step one multiply and one mask);
//   a YYYYDDD line's LF is read as a trailing 0 digit.
// - Every result comes from a table made at compile time from the date
//   core's calendar: a day of the year's text with its LF for each month and
//   day, and "/MM/DD" with its LF for each day of the year; a YYYYDDD year's
//   text is its own four digits. Each line is one or two unaligned stores.
// Beside a minimal converter written for speed alone in the same way, it
// takes the same time within the noise of the measurement (docs/benchmarks.md).
#include "date/DayNumber.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

static_assert(std::endian::native == std::endian::little, "a line's first byte is the load's lowest");

constexpr std::size_t CalendarLineLength = 9;  // YYYYMMDD and its LF
constexpr std::size_t OrdinalLineLength = 8;   // YYYYDDD and its LF
constexpr std::size_t YearDigits = 4;
constexpr std::size_t OrdinalResultLength = 11;  // YYYY/MM/DD and its LF
// The stores of a line's result are whole words: room for the last one's.
constexpr std::size_t StoreSlack = sizeof(std::uint64_t);
constexpr std::size_t HugePageSize = std::size_t{2} << 20;
// The size that a pipe's input starts from; it doubles when full.
constexpr std::size_t FirstPipeInputSize = HugePageSize;

constexpr std::uint64_t EveryByte(std::uint8_t value)
{
    return 0x0101010101010101u * value;
}

constexpr std::uint64_t EvenBytes = 0x00FF00FF00FF00FFu;
constexpr std::uint64_t EvenPairsOfBytes = 0x0000FFFF0000FFFFu;
constexpr int LastByteShift = 56;

// Eight ASCII digits, the first in the lowest byte, as the values of their
// pairs: the byte 2k holds digits 2k and 2k+1 as a number of 0 to 99.
constexpr std::uint64_t DigitPairs(std::uint64_t text)
{
    const std::uint64_t digits = text - EveryByte('0');
    return (digits * 10 + (digits >> 8)) & EvenBytes;
}

// The same pairs as fours: the low 16 bits hold the first four digits'
// number, bits 32 to 47 the last four's.
constexpr std::uint64_t DigitFours(std::uint64_t pairs)
{
    return (pairs * 100 + (pairs >> 16)) & EvenPairsOfBytes;
}

constexpr unsigned PairAt(std::uint64_t pairs, int index)
{
    return static_cast<unsigned>(pairs >> (16 * index)) & 0xFF;
}

static_assert(PairAt(DigitPairs(0x3132333435363738u), 0) == 87);  // the text "87654321"
static_assert((DigitFours(DigitPairs(0x3132333435363738u)) & 0xFFFF) == 8765);

// Text of up to eight bytes as a word to store, its first byte lowest.
constexpr std::uint64_t WordOf(const char* text, std::size_t length)
{
    std::uint64_t word = 0;
    for (std::size_t i = 0; i < length; ++i) word |= std::uint64_t{static_cast<unsigned char>(text[i])} << (8 * i);
    return word;
}

constexpr int DayIndexesPerMonth = 32;  // day 1 to 31: an index by a shift
constexpr int MonthDayIndexes = 13 * DayIndexesPerMonth;
constexpr int DayOfYearIndexes = 367;  // day 1 to 366

// Per kind of year (daynumber::LeapYearIndex): the day of the year's text
// and its LF for each month * 32 + day, with its length; "/MM/DD" and its LF
// for each day of the year.
struct TResultTables {
    std::uint64_t DayOfYearText[2][MonthDayIndexes]{};
    std::uint8_t DayOfYearLength[2][MonthDayIndexes]{};
    std::uint64_t MonthDayText[2][DayOfYearIndexes]{};

    constexpr TResultTables()
    {
        for (int leap = 0; leap < 2; ++leap) {
            const std::int32_t* const before = daynumber::DaysBeforeMonthTable.Days[leap];
            for (int month = 1; month <= 12; ++month) {
                for (int day = 1; day <= before[month] - before[month - 1]; ++day) {
                    const int dayOfYear = before[month - 1] + day;
                    char text[8]{};
                    std::size_t length = 0;
                    if (dayOfYear >= 100) text[length++] = static_cast<char>('0' + dayOfYear / 100);
                    if (dayOfYear >= 10) text[length++] = static_cast<char>('0' + dayOfYear / 10 % 10);
                    text[length++] = static_cast<char>('0' + dayOfYear % 10);
                    text[length++] = '\n';
                    DayOfYearText[leap][month * DayIndexesPerMonth + day] = WordOf(text, length);
                    DayOfYearLength[leap][month * DayIndexesPerMonth + day] = static_cast<std::uint8_t>(length);
                    const char monthDay[] = {'/', static_cast<char>('0' + month / 10), static_cast<char>('0' + month % 10),
                                             '/', static_cast<char>('0' + day / 10),   static_cast<char>('0' + day % 10),
                                             '\n'};
                    MonthDayText[leap][dayOfYear] = WordOf(monthDay, sizeof monthDay);
                }
            }
        }
    }
};

constexpr TResultTables Results;

// YYYYMMDD\n or YYYYDDD\n from line into out; returns the ends of both.
inline void ConvertLine(const char*& line, char*& out)
{
    std::uint64_t text;
    std::memcpy(&text, line, sizeof text);
    const bool ordinal = (text >> LastByteShift) == '\n';
    if (ordinal) text = (text & ~(std::uint64_t{0xFF} << LastByteShift)) | (std::uint64_t{'0'} << LastByteShift);
    const std::uint64_t pairs = DigitPairs(text);
    const int leap = daynumber::LeapYearIndex(static_cast<std::int32_t>(DigitFours(pairs) & 0xFFFF));
    if (ordinal) {
        const unsigned dayOfYear = PairAt(pairs, 2) * 10 + PairAt(pairs, 3) / 10;  // DDD0's pairs
        std::memcpy(out, line, YearDigits);
        std::memcpy(out + YearDigits, &Results.MonthDayText[leap][dayOfYear], sizeof(std::uint64_t));
        out += OrdinalResultLength;
        line += OrdinalLineLength;
    } else {
        const unsigned index = PairAt(pairs, 2) * DayIndexesPerMonth + PairAt(pairs, 3);
        std::memcpy(out, &Results.DayOfYearText[leap][index], sizeof(std::uint64_t));
        out += Results.DayOfYearLength[leap][index];
        line += CalendarLineLength;
    }
}

// Fresh memory of at least size bytes in huge pages where the system gives
// them; nullptr when it gives none. Never freed: the process ends with it.
char* FreshMemory(std::size_t size)
{
    const std::size_t rounded = (size + HugePageSize - 1) / HugePageSize * HugePageSize;
    // One huge page more, to start the buffer on a huge page's boundary.
    void* const mapped = mmap(nullptr, rounded + HugePageSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) return nullptr;
    const std::uintptr_t start = (reinterpret_cast<std::uintptr_t>(mapped) + HugePageSize - 1) / HugePageSize * HugePageSize;
    char* const memory = reinterpret_cast<char*>(start);
    madvise(memory, rounded, MADV_HUGEPAGE);  // a hint: without it, the same in small pages
    return memory;
}

struct TInput {
    char* Data = nullptr;
    std::size_t Size = 0;
};

// The whole of standard input, with StoreSlack bytes of room after it: a
// file's size is known, a pipe's buffer doubles until the input fits.
bool ReadAll(TInput& input)
{
    struct stat status {};
    std::size_t capacity = fstat(STDIN_FILENO, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0
                               ? static_cast<std::size_t>(status.st_size) + 1  // + 1: to meet the end with a read of 0
                               : FirstPipeInputSize;
    input.Data = FreshMemory(capacity + StoreSlack);
    for (;;) {
        if (input.Data == nullptr) return false;
        const ssize_t count = read(STDIN_FILENO, input.Data + input.Size, capacity - input.Size);
        if (count < 0) return false;
        if (count == 0) return true;
        input.Size += static_cast<std::size_t>(count);
        if (input.Size == capacity) {
            char* const larger = FreshMemory(2 * capacity + StoreSlack);
            if (larger != nullptr) std::memcpy(larger, input.Data, input.Size);
            input.Data = larger;
            capacity *= 2;
        }
    }
}

bool WriteAll(const char* data, const char* end)
{
    while (data < end) {
        const ssize_t count = write(STDOUT_FILENO, data, static_cast<std::size_t>(end - data));
        if (count <= 0) return false;
        data += count;
    }
    return true;
}

}  // namespace

int main()
{
    TInput input;
    if (!ReadAll(input)) return 1;
    // The longest result for the bytes of a line: YYYYDDD's.
    char* const output = FreshMemory(input.Size / OrdinalLineLength * OrdinalResultLength + StoreSlack);
    if (output == nullptr) return 1;
    const char* line = input.Data;
    const char* const end = input.Data + input.Size;
    char* out = output;
    while (line < end) ConvertLine(line, out);
    return WriteAll(output, out) ? 0 : 1;
}
