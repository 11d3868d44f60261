// A font description and the GDI font made from it.
#pragma once

#include <windows.h>

#include <string>
#include <utility>

#include "GdiObjects.h"

class TFont {
public:
    std::string Name;             // face name, UTF-8
    int Height = -12;             // below zero: character height in pixels
    BYTE Charset = ANSI_CHARSET;

    // Everything that the GDI font is made from: two fonts with equal
    // descriptions look the same.
    struct TDescription {
        std::string Name;
        int Height = 0;
        BYTE Charset = ANSI_CHARSET;
        bool operator==(const TDescription&) const = default;
    };
    // This font's description at another height (same sign convention as Height).
    TDescription AtHeight(int height) const { return {Name, height, Charset}; }

    // The GDI font for the current values, made on first use and after Changed().
    HFONT Handle();
    // A GDI font of this face at another height.
    TCountedFont MakeWithHeight(int height) const;
    // After a change of the values: hands back the GDI font made from the
    // old ones, which a window may still show until it has the new one.
    [[nodiscard]] TCountedFont Changed() { return std::move(FHandle); }

private:
    TCountedFont FHandle;
};
