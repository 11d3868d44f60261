// The GDI objects that the class library makes (fonts, brushes), owned
// through the one handle template and counted as they are made and freed.
// Windows reports a process's GDI objects (GetGuiResources), Wine does not:
// this count is how a test sees that changing a label's text a thousand
// times leaves no font behind.
#pragma once

#include <windows.h>

#include "base/Handles.h"

// DeleteObject, and one fewer in the count only when it succeeded.
BOOL WINAPI DeleteCountedFont(HFONT font);
BOOL WINAPI DeleteCountedBrush(HBRUSH brush);

using TCountedFont = TScopedHandle<HFONT, DeleteCountedFont>;
using TCountedBrush = TScopedHandle<HBRUSH, DeleteCountedBrush>;

TCountedFont CreateCountedFont(const LOGFONTW& description);
TCountedBrush CreateCountedSolidBrush(COLORREF color);

// How many of each the class library owns right now.
struct TGdiObjectCount {
    long Fonts = 0;
    long Brushes = 0;
    bool operator==(const TGdiObjectCount&) const = default;
};
TGdiObjectCount OwnedGdiObjects();
