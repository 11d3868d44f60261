// The height a label picks for a text: the designed one while the text fits,
// else the largest that fits, found from any starting guess.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "toolkit/TextFit.h"

namespace {

// A face whose widths grow with the height in steps, as hinted fonts do:
// `perPixel` per pixel of height, plus `bump` at the listed sizes.
struct TSteppedFace {
    int PerPixel;
    std::vector<int> BumpedSizes;
    int Bump;
    int Width(int height) const
    {
        const int size = std::abs(height);
        int width = size * PerPixel;
        for (const int bumped : BumpedSizes)
            if (size == bumped)
                width += Bump;
        return width;
    }
};

struct TFitCase {
    const char* Name;
    TSteppedFace Face;
    int DesignedHeight;
    int Room;
    int Expected;
};

TEST(TextFit, KeepsTheDesignedHeightWhileTheTextFitsAndElseTakesTheLargestThatFits)
{
    const TFitCase cases[] = {
        {"fits exactly", {6, {}, 0}, -21, 126, -21},
        {"fits with room", {5, {}, 0}, -21, 128, -21},
        {"one pixel too wide", {6, {}, 0}, -21, 125, -20},
        {"proportional", {8, {}, 0}, -21, 128, -16},
        {"guess too large after a bump", {8, {16}, 5}, -21, 128, -15},
        {"guess too small after a dip", {8, {15}, -9}, -21, 119, -15},
        {"positive cell heights", {8, {}, 0}, 24, 128, 16},
        {"never below one pixel", {200, {}, 0}, -21, 10, -1},
    };
    for (const TFitCase& c : cases) {
        int calls = 0;
        const int height = FittingFontHeight(c.DesignedHeight, c.Room, [&](int candidate) {
            ++calls;
            EXPECT_LE(std::abs(candidate), std::abs(c.DesignedHeight)) << c.Name;
            return c.Face.Width(candidate);
        });
        EXPECT_EQ(height, c.Expected) << c.Name;
        EXPECT_LE(calls, 6) << c.Name << ": the walk from the guess should take a few steps";
    }
}

} // namespace
