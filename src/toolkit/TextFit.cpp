#include "TextFit.h"

#include <cstdlib>

int FittingFontHeight(int designedHeight, int availableWidth, const std::function<int(int)>& textWidth)
{
    const int designedWidth = textWidth(designedHeight);
    if (designedWidth <= availableWidth || designedHeight == 0)
        return designedHeight;
    const int sign = designedHeight < 0 ? -1 : 1;
    const int designedSize = std::abs(designedHeight);
    const auto fits = [&](int size) { return textWidth(sign * size) <= availableWidth; };

    // Widths grow about in proportion to the height, so start from the
    // proportional guess and walk the few steps that hinting leaves.
    int size = designedSize * availableWidth / designedWidth;
    if (size >= designedSize)
        size = designedSize - 1;
    if (size < 1)
        size = 1;
    while (size > 1 && !fits(size))
        --size;
    while (size + 1 < designedSize && fits(size + 1))
        ++size;
    return sign * size;
}
