// The floor of vtdate's benchmark: the least that a process converting the
// benchmark's lines must do. The input goes through one block that stays in
// the cache: one read fills it, the digits are parsed in place with the date
// core's days-before-month table and leap-year rule, the results go into one
// output block, and one write empties it. It trusts its input (LF lines,
// valid dates: YYYYMMDD to the day of the year, YYYYDDD to YYYY/MM/DD) and
// has no options, no messages and no checks. One read of the whole file into
// fresh memory costs more on a virtual machine than the conversions
// themselves.
#include "date/DayNumber.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

constexpr std::size_t BlockSize = 64 * 1024;
// 11 bytes out at most for 8 in and the line end.
constexpr std::size_t OutputBlockSize = 2 * BlockSize;

char Input[BlockSize];
char Output[OutputBlockSize];

int Number(const char* digits, int count)
{
    int value = 0;
    for (int i = 0; i < count; ++i) value = value * 10 + (digits[i] - '0');
    return value;
}

char* PutTwo(char* out, int value)
{
    out[0] = static_cast<char>('0' + value / 10);
    out[1] = static_cast<char>('0' + value % 10);
    return out + 2;
}

char* Convert(const char* line, const char* newline, char* out)
{
    const int year = Number(line, 4);
    const std::int32_t* const before = daynumber::DaysBeforeMonthTable.Days[daynumber::LeapYearIndex(year)];
    if (newline - line == 8) {
        const int dayOfYear = before[Number(line + 4, 2) - 1] + Number(line + 6, 2);
        if (dayOfYear >= 100) *out++ = static_cast<char>('0' + dayOfYear / 100);
        if (dayOfYear >= 10) *out++ = static_cast<char>('0' + dayOfYear / 10 % 10);
        *out++ = static_cast<char>('0' + dayOfYear % 10);
    } else {
        const int dayOfYear = Number(line + 4, 3);
        int month = dayOfYear / 32;  // never past the month of the day
        while (before[month + 1] < dayOfYear) ++month;
        out = PutTwo(out, year / 100);
        out = PutTwo(out, year % 100);
        *out++ = '/';
        out = PutTwo(out, month + 1);
        *out++ = '/';
        out = PutTwo(out, dayOfYear - before[month]);
    }
    *out++ = '\n';
    return out;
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
    std::size_t kept = 0;  // the start of a line that the last block cut
    for (;;) {
        const ssize_t count = read(STDIN_FILENO, Input + kept, BlockSize - kept);
        if (count < 0) return 1;
        if (count == 0) return kept == 0 ? 0 : 1;
        const char* line = Input;
        const char* const end = Input + kept + static_cast<std::size_t>(count);
        char* out = Output;
        while (const auto* newline = static_cast<const char*>(std::memchr(line, '\n', static_cast<std::size_t>(end - line)))) {
            out = Convert(line, newline, out);
            line = newline + 1;
        }
        if (!WriteAll(Output, out)) return 1;
        kept = static_cast<std::size_t>(end - line);
        std::memmove(Input, line, kept);
    }
}
