// The class library's count of its own fonts and brushes, which stands in for
// GetGuiResources under Wine: an object is counted as freed only when
// DeleteObject freed it, or a leak could hide behind a failed delete.
#include <gtest/gtest.h>

#include <windows.h>

#include "toolkit/GdiObjects.h"

namespace {

struct TCountedKind {
    const char* Name;
    long TGdiObjectCount::*Count;
    // Makes one counted object: the count while it lives, before its handle frees it.
    TGdiObjectCount (*CountWhileOneLives)();
    // A handle of this kind that is no GDI object any more.
    HGDIOBJ (*Stale)();
    BOOL (*DeleteCounted)(HGDIOBJ);
};

LOGFONTW TestFont()
{
    LOGFONTW description{};
    description.lfHeight = -12;
    lstrcpyW(description.lfFaceName, L"Times New Roman");
    return description;
}

template <class TObject>
HGDIOBJ Freed(TObject object)
{
    DeleteObject(object);
    return object;
}

const TCountedKind CountedKinds[] = {
    {"font", &TGdiObjectCount::Fonts, [] {
         const TCountedFont font = CreateCountedFont(TestFont());
         EXPECT_TRUE(font);
         return OwnedGdiObjects();
     },
     [] { const LOGFONTW description = TestFont(); return Freed(CreateFontIndirectW(&description)); },
     [](HGDIOBJ font) { return DeleteCountedFont(static_cast<HFONT>(font)); }},
    {"brush", &TGdiObjectCount::Brushes, [] {
         const TCountedBrush brush = CreateCountedSolidBrush(RGB(0, 128, 128));
         EXPECT_TRUE(brush);
         return OwnedGdiObjects();
     },
     [] { return Freed(CreateSolidBrush(RGB(0, 128, 128))); },
     [](HGDIOBJ brush) { return DeleteCountedBrush(static_cast<HBRUSH>(brush)); }},
};

TEST(GdiObjectCount, AnObjectIsCountedWhileItLivesAndFreedOnlyWhenDeleteObjectFreedIt)
{
    for (const TCountedKind& kind : CountedKinds) {
        SCOPED_TRACE(kind.Name);
        const TGdiObjectCount before = OwnedGdiObjects();
        EXPECT_EQ(kind.CountWhileOneLives().*kind.Count, before.*kind.Count + 1) << "while it lives";
        EXPECT_EQ(OwnedGdiObjects(), before) << "once its handle has freed it";

        const HGDIOBJ stale = kind.Stale();
        ASSERT_EQ(GetObjectType(stale), 0u) << "the handle is no GDI object any more";
        EXPECT_FALSE(kind.DeleteCounted(stale)) << "DeleteObject refuses it";
        EXPECT_EQ(OwnedGdiObjects().*kind.Count, before.*kind.Count) << "a failed delete frees nothing";
    }
}

} // namespace
