// The label's text changed on every tick, for a few thousand ticks, through
// counts of one to seven digits and the short texts around the day itself:
// the label fits each one, making and freeing fonts all the time, and the
// GDI objects that the class library owns do not grow.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "WindowTest.h"
#include "toolkit/GdiObjects.h"

namespace {

struct TSoakDay {
    TLocalDate Today;
    const char* Count;
};

const TSoakDay kDays[] = {
    {{1999, 12, 30}, "2 days after"},
    {{2000, 1, 1}, "It's today"},
    {{1999, 9, 28}, "95 days after"},
    {{2001, 1, 1}, "366 days before"},
    {{1997, 4, 6}, "1000 days after"},
    {{1999, 12, 31}, "It's tomorrow"},
    {{1972, 8, 15}, "10000 days after"},
    {{2273, 10, 16}, "100000 days before"},
    {{9999, 12, 31}, "2921939 days before"},
    {{2000, 1, 2}, "It's yesterday"},
};

// Ten texts a round: a bit more than a thousand ticks in all.
constexpr int kRounds = 120;

using LabelSoak = WindowTest;

TEST_F(LabelSoak, AThousandTicksOfTextsShortAndLongLeaveNoGdiObjectBehind)
{
    StartWindow();
    std::optional<TGdiObjectCount> afterFirstRound;
    for (int round = 0; round < kRounds; ++round) {
        for (const TSoakDay& day : kDays) {
            Clock.Set(day.Today);
            TickCountdown();
            ASSERT_EQ(Form().StaticText1->Text(), day.Count) << "round " << round;
        }
        const TGdiObjectCount owned = OwnedGdiObjects();
        if (!afterFirstRound)
            afterFirstRound = owned;
        ASSERT_EQ(owned, *afterFirstRound) << "after round " << round + 1 << ": " << owned.Fonts << " fonts, "
                                           << owned.Brushes << " brushes";
    }
    // The field's font, the label's designed font and at most one fitted to
    // its text; the label's brush.
    EXPECT_LE(afterFirstRound->Fonts, 3);
    EXPECT_EQ(afterFirstRound->Brushes, 1);
}

} // namespace
