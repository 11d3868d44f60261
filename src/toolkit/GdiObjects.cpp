#include "GdiObjects.h"

namespace {

// The one count of the process, as the system's own would be; changed only
// on the thread of the windows.
TGdiObjectCount Owned;

} // namespace

BOOL WINAPI DeleteCountedFont(HFONT font)
{
    --Owned.Fonts;
    return DeleteObject(font);
}

BOOL WINAPI DeleteCountedBrush(HBRUSH brush)
{
    --Owned.Brushes;
    return DeleteObject(brush);
}

TCountedFont CreateCountedFont(const LOGFONTW& description)
{
    TCountedFont font(CreateFontIndirectW(&description));
    if (font)
        ++Owned.Fonts;
    return font;
}

TCountedBrush CreateCountedSolidBrush(COLORREF color)
{
    TCountedBrush brush(CreateSolidBrush(color));
    if (brush)
        ++Owned.Brushes;
    return brush;
}

TGdiObjectCount OwnedGdiObjects()
{
    return Owned;
}
