// The label shows every text it is given whole, on one line: a text that
// fits at the designed font keeps it, a wider one gets the same face at the
// largest height that fits inside the label's border, at any density.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <string>

#include "WindowRects.h"
#include "WindowTest.h"
#include "base/DeviceContext.h"
#include "base/Handles.h"
#include "base/WideText.h"
#include "toolkit/Dpi.h"
#include "toolkit/WindowText.h"

namespace {

enum class TFontSize { Designed, Reduced };

struct TLabelCase {
    TLocalDate Today;       // a count: the day the countdown ticks on
    const char* Entry;      // or a result: the entry converted
    const char* Text;       // what the label then shows
    TFontSize Font;
};

TLabelCase Count(int year, int month, int day, const char* text, TFontSize font)
{
    return {{year, month, day}, nullptr, text, font};
}

TLabelCase Result(const char* entry, const char* text, TFontSize font)
{
    return {{}, entry, text, font};
}

LOGFONTW ShownFont(HWND label)
{
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)), sizeof font, &font);
    return font;
}

// The label's text measured in a font of the given face and height, apart
// from the label's own font.
int TextWidth(HWND label, const LOGFONTW& face, LONG height)
{
    LOGFONTW description = face;
    description.lfHeight = height;
    const TFontHandle font(CreateFontIndirectW(&description));
    const TWindowDC context(label);
    const TSelectedObject selected(context.Get(), font.Get());
    const std::wstring text = Widen(GetWindowTextUtf8(label));
    SIZE extent{};
    GetTextExtentPoint32W(context.Get(), text.c_str(), static_cast<int>(text.size()), &extent);
    return extent.cx;
}

int LineHeight(HWND label)
{
    TEXTMETRICW metrics{};
    const TWindowDC context(label);
    const TSelectedObject selected(context.Get(), reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)));
    GetTextMetricsW(context.Get(), &metrics);
    return metrics.tmHeight;
}

// What Windows sends when the window lands on a display of another density:
// the density, and a window rectangle that holds the client area scaled to
// it, with the frame for it.
void MoveToDensity(HWND form, int density)
{
    RECT suggested{0, 0, MulDiv(132, density, DesignPixelsPerInch), MulDiv(30, density, DesignPixelsPerInch)};
    AdjustWindowRectForDpi(suggested, static_cast<DWORD>(GetWindowLongPtrW(form, GWL_STYLE)),
                           static_cast<DWORD>(GetWindowLongPtrW(form, GWL_EXSTYLE)), static_cast<UINT>(density));
    const RECT now = ScreenRect(form);
    OffsetRect(&suggested, now.left - suggested.left, now.top - suggested.top);
    SendMessageW(form, WM_DPICHANGED, MAKEWPARAM(density, density), reinterpret_cast<LPARAM>(&suggested));
}

class LabelFit : public WindowTest {
protected:
    // Checks the label's font for the text it shows now.
    void ExpectFits(const TLabelCase& c, LONG designedHeight)
    {
        const HWND label = Form().StaticText1->Handle();
        ASSERT_EQ(Form().StaticText1->Text(), c.Text);
        RECT inner{};
        GetClientRect(label, &inner);
        const LOGFONTW font = ShownFont(label);
        EXPECT_STREQ(font.lfFaceName, L"Times New Roman");

        // The label inside the form.
        const RECT labelRect = ChildRect(label);
        const RECT client = ClientRectOf(Form().Handle());
        RECT overlap{};
        IntersectRect(&overlap, &labelRect, &client);
        EXPECT_TRUE(EqualRect(&overlap, &labelRect))
            << "the label (" << labelRect.right - labelRect.left << " px wide from " << labelRect.left
            << ") overhangs the form's client area (" << client.right << " px)";

        // The whole text on one line inside the border.
        const LONG height = font.lfHeight;
        EXPECT_LE(TextWidth(label, font, height), inner.right) << "width at " << height;
        EXPECT_LE(LineHeight(label), inner.bottom) << "one line of text is taller than the label";

        if (c.Font == TFontSize::Designed) {
            EXPECT_EQ(height, designedHeight) << "a text that fits keeps the designed font";
        } else {
            EXPECT_GT(TextWidth(label, font, designedHeight), inner.right) << "the designed font would fit";
            EXPECT_LT(std::abs(height), std::abs(designedHeight));
            // The largest that fits: one pixel more would not.
            EXPECT_GT(TextWidth(label, font, height - 1), inner.right) << "a larger height fits too";
        }
    }
};

const TLabelCase kLabelCases[] = {
    Count(1999, 12, 30, "2 days after", TFontSize::Designed),
    Count(2000, 1, 3, "2 days before", TFontSize::Designed),
    Count(1999, 9, 28, "95 days after", TFontSize::Designed),
    Count(2000, 2, 1, "31 days before", TFontSize::Designed),
    Count(1999, 1, 1, "365 days after", TFontSize::Designed),
    Count(2001, 1, 1, "366 days before", TFontSize::Reduced),
    Count(1997, 4, 6, "1000 days after", TFontSize::Reduced),
    Count(2026, 12, 17, "9847 days before", TFontSize::Reduced),
    Count(1972, 8, 15, "10000 days after", TFontSize::Reduced),
    Count(2027, 5, 19, "10000 days before", TFontSize::Reduced),
    Count(1, 1, 1, "730119 days after", TFontSize::Reduced),
    Count(2273, 10, 16, "100000 days before", TFontSize::Reduced),
    Count(9999, 12, 31, "2921939 days before", TFontSize::Reduced),
    Count(1999, 12, 31, "It's tomorrow", TFontSize::Designed),
    Count(2000, 1, 1, "It's today", TFontSize::Designed),
    Count(2000, 1, 2, "It's yesterday", TFontSize::Designed),
    Result("1999365", "1999/12/31", TFontSize::Designed),
    Result("19991231", "365", TFontSize::Designed),
    Result("9999999", "10001/09/25", TFontSize::Designed),
};

TEST_F(LabelFit, EveryTextShowsWholeOnOneLineAtTheLargestHeightThatFits)
{
    for (const int density : {96, 120, 144, 192}) {
        SCOPED_TRACE("at " + std::to_string(density) + " pixels per inch");
        StartWindow();
        if (density != DesignPixelsPerInch)
            MoveToDensity(Form().Handle(), density);
        const LONG designedHeight = Form().StaticText1->Font.Height;
        EXPECT_EQ(designedHeight, MulDiv(-21, density, 96));
        for (const TLabelCase& c : kLabelCases) {
            SCOPED_TRACE(c.Text);
            if (c.Entry) {
                Do(LabelClick());
                SetField(c.Entry);
                Do(EnterKey());
            } else {
                Clock.Set(c.Today);
                TickCountdown();
            }
            ExpectFits(c, designedHeight);
        }
        EndWindow();
    }
}

TEST_F(LabelFit, TheCaptionAndTitleKeepTheWholeCount)
{
    StartWindow();
    Do(ClockAt(2026, 12, 17));
    TickCountdown();
    EXPECT_EQ(Form().StaticText1->Text(), "9847 days before");
    EXPECT_EQ(Form().Caption(), "Y2K");
    EXPECT_EQ(State().Title, "9847 days before");
}

} // namespace
