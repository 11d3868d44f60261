// A form drawn for 96 pixels per inch scales its client area, its controls
// and their fonts when it lands on a display of another density.
#include <gtest/gtest.h>

#include <windows.h>

#include "RealInput.h"
#include "TestForm.h"
#include "WindowRects.h"
#include "toolkit/Application.h"

namespace {

LONG FontHeight(HWND window)
{
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)), sizeof font, &font);
    return font.lfHeight;
}

TEST(Scaling, MovingToADisplayOf144PixelsPerInchScalesEverythingByOneAndAHalf)
{
    TTestForm* form = nullptr;
    Application.CreateForm(form, TTestForm::THooks{});
    ASSERT_EQ(ClientRectOf(form->Handle()).right, 120) << "at 96 pixels per inch nothing is scaled";
    form->Field->Font.Height = -20;
    form->Field->FontChanged();

    // What Windows sends when the window moves to a denser monitor: the new
    // density and a rectangle for the window with its new frame.
    RECT suggested{200, 150, 200 + 190, 150 + 90};
    SendMessageW(form->Handle(), WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
    Pump();

    EXPECT_EQ(form->ClientWidth(), 180);
    EXPECT_EQ(form->ClientHeight(), 60);
    const RECT outer = ScreenRect(form->Handle());
    EXPECT_TRUE(EqualRect(&outer, &suggested));
    const RECT label = ChildRect(form->Label->Handle());
    EXPECT_EQ(label.left, 0);
    EXPECT_EQ(label.top, 30);
    EXPECT_EQ(label.right - label.left, 180);
    EXPECT_EQ(label.bottom - label.top, 30);
    EXPECT_EQ(FontHeight(form->Field->Handle()), -30);

    // And back again.
    SendMessageW(form->Handle(), WM_DPICHANGED, MAKEWPARAM(96, 96), reinterpret_cast<LPARAM>(&suggested));
    EXPECT_EQ(form->ClientWidth(), 120);
    EXPECT_EQ(FontHeight(form->Field->Handle()), -20);
    Application.Shutdown();
}

} // namespace
