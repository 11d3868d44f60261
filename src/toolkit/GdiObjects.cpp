#include "GdiObjects.h"

namespace {

// The one count of the process, as the system's own would be; changed only
// on the thread of the windows.
TGdiObjectCount Owned;

// Counted as freed only when it was: an object that DeleteObject refuses to
// free stays in the count, where a test sees it as left behind.
BOOL DeleteCounted(HGDIOBJ object, long& count)
{
    const BOOL deleted = DeleteObject(object);
    if (deleted)
        --count;
    return deleted;
}

} // namespace

BOOL WINAPI DeleteCountedFont(HFONT font)
{
    return DeleteCounted(font, Owned.Fonts);
}

BOOL WINAPI DeleteCountedBrush(HBRUSH brush)
{
    return DeleteCounted(brush, Owned.Brushes);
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
