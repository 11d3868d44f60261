// Where "today" comes from. The program reads the local system clock; tests
// hand the window a clock of their own.
#pragma once

struct TLocalDate {
    int Year = 0;
    int Month = 0;
    int Day = 0;
};

class TClock {
public:
    virtual ~TClock() = default;
    virtual TLocalDate Today() const = 0;
};

// The local date of the system clock.
const TClock& SystemClock();
