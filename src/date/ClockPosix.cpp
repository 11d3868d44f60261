// The system clock's local date on POSIX systems, through the C library.
// Windows builds read Windows' own local time instead (ClockWindows.cpp).
#include "Clock.h"

#include <ctime>

namespace {

class TSystemClock final : public TClock {
public:
    TLocalDate Today() const override
    {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        // A failed read gives the empty date, which TodaysDate refuses.
        if (localtime_r(&now, &local) == nullptr) return {};
        return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
    }
};

}  // namespace

const TClock& SystemClock()
{
    // Stateless: one shared instance is as good as many.
    static const TSystemClock clock;
    return clock;
}
