// What the sweeps over every day share: a difference is reported, and a
// sweep stops after a few instead of millions.
#pragma once

#include <string>

#include <gtest/gtest.h>

// Stops a sweep after a few reported differences instead of millions.
class TDifferences {
public:
    bool Report(const std::string& what)
    {
        if (++FCount <= 10) ADD_FAILURE() << what;
        return FCount < 10;
    }

private:
    int FCount = 0;
};
