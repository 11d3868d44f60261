// The system clock's local date on Windows: the local time that Windows
// itself keeps. The C runtime's local time would follow a TZ variable in
// the environment with rules of its own, and it gives up on late years
// that Windows still reports.
#include "Clock.h"

#include <windows.h>

namespace {

class TSystemClock final : public TClock {
public:
    TLocalDate Today() const override
    {
        SYSTEMTIME local{};
        GetLocalTime(&local);
        return {local.wYear, local.wMonth, local.wDay};
    }
};

}  // namespace

const TClock& SystemClock()
{
    // Stateless: one shared instance is as good as many.
    static const TSystemClock clock;
    return clock;
}
