// A font description and the GDI font made from it.
#pragma once

#include <windows.h>

#include <string>

#include "base/Handles.h"

class TFont {
public:
    std::string Name;             // face name, UTF-8
    int Height = -12;             // below zero: character height in pixels
    BYTE Charset = ANSI_CHARSET;

    // The GDI font for the current values, made on first use and after Changed().
    HFONT Handle();
    // The same font at another height (same sign convention as Height).
    TFontHandle MakeWithHeight(int height) const;
    void Changed() { FHandle.Reset(); }
    void ScaleBy(int multiplier, int divider);

private:
    TFontHandle FHandle;
};
