// The height at which a one-line text fits a width: the designed height when
// the text fits there, else the largest smaller one that fits.
#pragma once

#include <functional>

// textWidth(height) measures the text at a font height, in the sign
// convention of LOGFONT (below zero: character height). Never returns a
// magnitude below 1.
int FittingFontHeight(int designedHeight, int availableWidth, const std::function<int(int)>& textWidth);
