// A clock whose date the test sets and changes.
#pragma once

#include "date/Clock.h"

class TSettableClock final : public TClock {
public:
    explicit TSettableClock(TLocalDate date) : FDate(date) {}
    TLocalDate Today() const override { return FDate; }
    void Set(TLocalDate date) { FDate = date; }

private:
    TLocalDate FDate;
};
