// The system clock's local date, through the C library so that it works the
// same natively, under MinGW and under a faked clock.
#include "Clock.h"

#include <ctime>

namespace {

class TSystemClock final : public TClock {
public:
    TLocalDate Today() const override
    {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
#ifdef _WIN32
        if (localtime_s(&local, &now) != 0) return {};
#else
        if (localtime_r(&now, &local) == nullptr) return {};
#endif
        // A failed read gives the empty date, which TodaysDate refuses.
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
