// Prints the date core's kinds of day counts, one a line, for the check that
// the shell's completion offers exactly these.
#include <cstdio>
#include <string_view>

#include "date/DayCounts.h"

int main()
{
    for (const std::string_view name : daycount::DayCountKindNames) {
        std::printf("%.*s\n", static_cast<int>(name.size()), name.data());
    }
    return 0;
}
