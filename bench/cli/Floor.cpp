// The floor of vtdate's benchmark: the least that a process converting the
// benchmark's lines must do. One read of the whole input file, the digits parsed
// in place, a days-before-month table, one buffer, one write. It trusts its
// input (LF lines, valid dates: YYYYMMDD to the day of the year, YYYYDDD to
// YYYY/MM/DD) and has no options, no messages and no checks.
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdlib>

namespace {

constexpr int DaysBefore[2][13] = {
    {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365},
    {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366},
};

int Leap(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0 ? 1 : 0;
}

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

// A block of memory whose pages are all mapped at once: a page fault for
// each of thousands of pages would cost more than the conversions.
class TBlock {
public:
    explicit TBlock(std::size_t size)
        : FSize(size), FData(static_cast<char*>(
                           mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0)))
    {
        if (FData == MAP_FAILED) std::exit(1);
    }
    ~TBlock() { munmap(FData, FSize); }
    TBlock(const TBlock&) = delete;
    TBlock& operator=(const TBlock&) = delete;
    char* Data() const { return FData; }

private:
    std::size_t FSize;
    char* FData;
};

std::size_t InputSize()
{
    struct stat status {};
    if (fstat(STDIN_FILENO, &status) != 0 || !S_ISREG(status.st_mode)) std::exit(1);
    return static_cast<std::size_t>(status.st_size);
}

}  // namespace

int main()
{
    // The input is a file: one read of its size.
    const std::size_t size = InputSize();
    const TBlock input(size + 1);
    const TBlock output(size * 2 + 16);  // 11 bytes out at most for 8 in
    for (std::size_t done = 0; done < size;) {
        const ssize_t count = read(STDIN_FILENO, input.Data() + done, size - done);
        if (count <= 0) return 1;
        done += static_cast<std::size_t>(count);
    }
    char* out = output.Data();
    const char* line = input.Data();
    const char* const end = line + size;
    while (line < end) {
        const char* newline = line;
        while (*newline != '\n') ++newline;
        const int year = Number(line, 4);
        const int* const before = DaysBefore[Leap(year)];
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
        line = newline + 1;
    }
    const char* pending = output.Data();
    while (pending < out) {
        const ssize_t count = write(STDOUT_FILENO, pending, static_cast<std::size_t>(out - pending));
        if (count <= 0) return 1;
        pending += count;
    }
    return 0;
}
