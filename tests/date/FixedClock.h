// A clock that always reads the date it was given.
#pragma once

#include "date/Clock.h"

class TFixedClock final : public TClock {
public:
    explicit TFixedClock(TLocalDate date) : FDate(date) {}
    TLocalDate Today() const override { return FDate; }

private:
    TLocalDate FDate;
};
