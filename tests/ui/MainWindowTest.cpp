// The window as it opens: place, size, style, owner, the field and the label,
// and the popup menu with every item.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <vector>

#include "MainFormFixture.h"
#include "RealInput.h"
#include "WindowRects.h"
#include "toolkit/Application.h"
#include "toolkit/Keyboard.h"
#include "base/WideText.h"

namespace {

std::wstring ClassOf(HWND window)
{
    // Zeroed first, so a failed call gives an empty string. Names longer than 63 characters would
    // be cut.
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

// The size of an icon's picture, or 0 x 0 when there is none.
SIZE IconSize(HICON icon)
{
    // GetIconInfo hands out new bitmaps that the caller must delete. The mask's size is read
    // before that, and whether there was a colour bitmap is noted before its handle is deleted.
    ICONINFO info{};
    if (!icon || !GetIconInfo(icon, &info))
        return {0, 0};
    BITMAP picture{};
    GetObjectW(info.hbmMask, sizeof picture, &picture);
    const bool hasColour = info.hbmColor != nullptr;
    if (info.hbmColor)
        DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    // A monochrome icon keeps its picture and its mask in one bitmap.
    return {picture.bmWidth, hasColour ? picture.bmHeight : picture.bmHeight / 2};
}

} // namespace

using MainWindow = MainFormTest;

// Position is checked on the outer rectangle but size on the client area, because the frame's
// thickness depends on the system and the density.
TEST_F(MainWindow, OpensAsASmallToolWindowAt346By228OwnedByTheApplicationWindow)
{
    StartWindow();
    HWND window = Form().Handle();
    const RECT outer = ScreenRect(window);
    EXPECT_EQ(outer.left, 346);
    EXPECT_EQ(outer.top, 228);
    const RECT client = ClientRectOf(window);
    EXPECT_EQ(client.right - client.left, 132);
    EXPECT_EQ(client.bottom - client.top, 30);

    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE));
    EXPECT_TRUE(exStyle & WS_EX_TOOLWINDOW) << "small caption, no taskbar entry of its own";
    EXPECT_TRUE(style & WS_SYSMENU) << "close box";
    // One test for three bits: any of them set fails it.
    EXPECT_FALSE(style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)) << "not resizable, no min/max box";
    EXPECT_EQ(ClassOf(window), L"TFTarvin");

    EXPECT_EQ(GetWindow(window, GW_OWNER), Application.Handle());
    EXPECT_EQ(ClassOf(Application.Handle()), L"TApplication");
    EXPECT_EQ(GetWindow(Application.Handle(), GW_OWNER), nullptr) << "the application window stands on the taskbar";
}

// The taskbar entry and the window show the program's icon, in the large
// size and in the small one that captions and the taskbar use.
TEST_F(MainWindow, TaskbarEntryAndWindowCarryTheProgramIconInBothSizes)
{
    StartWindow();
    // Has to stop the test here: with no icon loaded, the comparison of the large icon below could
    // pass with null on both sides.
    ASSERT_NE(Application.Icon(), nullptr) << "MAINICON was not loaded";
    // The small size is asked of the system, as it varies with the display settings; the large
    // picture is expected at 32 x 32.
    const SIZE smallSize{GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON)};
    for (HWND window : {Application.Handle(), Form().Handle()}) {
        SCOPED_TRACE(window == Application.Handle() ? "application window" : "main window");
        const auto large = reinterpret_cast<HICON>(GetClassLongPtrW(window, GCLP_HICON));
        const auto small = reinterpret_cast<HICON>(GetClassLongPtrW(window, GCLP_HICONSM));
        EXPECT_EQ(large, Application.Icon());
        const SIZE largeSize = IconSize(large);
        EXPECT_EQ(largeSize.cx, 32);
        EXPECT_EQ(largeSize.cy, 32);
        // Only the size is compared, since the small icon has a handle of its own. A missing one
        // gives 0 x 0 and fails.
        const SIZE foundSmall = IconSize(small);
        EXPECT_EQ(foundSmall.cx, smallSize.cx);
        EXPECT_EQ(foundSmall.cy, smallSize.cy);
    }
}

// The settings decide which caption shows, so the window is started twice, and the first must be
// ended before the second opens. "95 days after" is the count for 28 September 1999: 2 days left
// in September, 31 + 30 + 31 for the next three months, and 1 more to reach 1 January 2000.
TEST_F(MainWindow, CaptionIsTheNameUntilTheCountShowsThenY2K)
{
    StartWindow("[Settings]\r\nDisplayY2K=0\r\n");
    EXPECT_EQ(Form().Caption(), "Velmo Tarvin");
    EXPECT_EQ(Application.Title(), "VelmoTarvin");
    EndWindow();

    StartWindow();
    EXPECT_EQ(Form().Caption(), "Y2K");
    EXPECT_EQ(Application.Title(), "95 days after");
}

// In a client area of 132 x 30, the field spans x from 1 to 131 and y from 1 to 30. That leaves a
// one-pixel strip at the left, top and right, and none at the bottom.
TEST_F(MainWindow, FieldFillsTheClientAreaButForAOnePixelStripAndTakesTheFocus)
{
    StartWindow();
    HWND field = Form().Edit1->Handle();
    const RECT rect = ChildRect(field);
    EXPECT_EQ(rect.left, 1);
    EXPECT_EQ(rect.top, 1);
    EXPECT_EQ(rect.right - rect.left, 130);
    EXPECT_EQ(rect.bottom - rect.top, 29);
    EXPECT_EQ(ClassOf(field), L"Edit");
    EXPECT_EQ(GetFocus(), field);
    // Eight characters hold the longest entry, a four-digit year with month and day such as
    // 19991231.
    EXPECT_EQ(SendMessageW(field, EM_GETLIMITTEXT, 0, 0), 8);
}

TEST_F(MainWindow, LabelCoversTheFieldExactlyAndLiesAboveIt)
{
    StartWindow();
    HWND label = Form().StaticText1->Handle();
    HWND field = Form().Edit1->Handle();
    const RECT labelRect = ChildRect(label);
    const RECT fieldRect = ChildRect(field);
    EXPECT_TRUE(EqualRect(&labelRect, &fieldRect));
    EXPECT_TRUE(IsWindowVisible(label));
    // The point (60, 15) lies inside both controls, and the search goes from the top of the
    // z-order down, so it finds whichever is in front.
    EXPECT_EQ(ChildWindowFromPointEx(Form().Handle(), POINT{60, 15}, CWP_SKIPINVISIBLE), label)
        << "the label is on top where the two overlap";
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(label, GWL_STYLE));
    // The static control's types are numbers in the low bits, not separate flags, so they are
    // masked out and compared whole.
    EXPECT_EQ(style & SS_TYPEMASK, static_cast<DWORD>(SS_CENTER));
    EXPECT_TRUE(GetWindowLongPtrW(label, GWL_EXSTYLE) & WS_EX_STATICEDGE) << "sunken border";
    EXPECT_EQ(GetFocus(), field) << "the field keeps the focus under the label";
}

TEST_F(MainWindow, ControlsUseTimesNewRomanAtTheirDesignedHeights)
{
    StartWindow();
    struct Case {
        HWND window;
        LONG height;
    };
    // Negative heights ask for a character height without the internal leading, so the sign
    // matters as much as the number.
    for (const Case& c : {Case{Form().Edit1->Handle(), -19}, Case{Form().StaticText1->Handle(), -21}}) {
        auto font = reinterpret_cast<HFONT>(SendMessageW(c.window, WM_GETFONT, 0, 0));
        // A null handle means the control draws in the system font, and there would be nothing to
        // describe.
        ASSERT_NE(font, nullptr);
        LOGFONTW description{};
        GetObjectW(font, sizeof description, &description);
        EXPECT_STREQ(description.lfFaceName, L"Times New Roman");
        EXPECT_EQ(description.lfHeight, c.height);
        EXPECT_EQ(description.lfCharSet, ANSI_CHARSET);
    }
}

TEST_F(MainWindow, PopupMenuHoldsEveryItemWithItsCaptionMarkTagAndShortcut)
{
    // The settings are spelled out because the marks below follow from them: 10000 ms puts the
    // mark on the 10-second item, and the two options set to 1 are checked.
    StartWindow("[Settings]\r\nDelayTime=10000\r\nDisplayY2K=1\r\nIsY2K=1\r\n");
    struct Item {
        TMenuItem* item;
        const char* name;
        TMenuItem* parent;
        const char* caption;
        bool checked;
        const char* shortCut;
        long tag;
    };
    TFTarvin& f = Form();
    TMenuItem* root = &f.PopupMenu->Items();
    // Captions are compared exactly, with their leading blanks and ampersands. Top-level items
    // have the menu's own root item as parent, not null. The tags of the delay items are their
    // times in milliseconds, the unit of DelayTime.
    const Item expected[] = {
        {f.PMY2K, "PMY2K", root, " &Y2K count down", true, "Ctrl+Y", 0},
        {f.PMDelay, "PMDelay", root, " &delay time", false, "", 0},
        {f.N10Sec, "N10Sec", f.PMDelay, "  10 Sec. (&1)", true, "", 10000},
        {f.N30Sec, "N30Sec", f.PMDelay, "  30 Sec. (&2)", false, "", 30000},
        {f.N60Sec, "N60Sec", f.PMDelay, "  60 Sec. (&3)", false, "", 60000},
        {f.PMIsY2K, "PMIsY2K", root, " 00-50 is Y2&K", true, "Ctrl+K", 0},
        {f.N1, "N1", root, "-", false, "", 0},
        {f.Exit1, "Exit1", root, "  E&xit", false, "Ctrl+F4", 0},
    };
    for (const Item& e : expected) {
        SCOPED_TRACE(e.name);
        ASSERT_NE(e.item, nullptr);
        EXPECT_EQ(e.item->Name, e.name);
        EXPECT_EQ(e.item->Parent(), e.parent);
        EXPECT_EQ(e.item->Caption, e.caption);
        EXPECT_EQ(e.item->Checked, e.checked);
        EXPECT_EQ(ShortCutToText(e.item->ShortCut), e.shortCut);
        EXPECT_EQ(e.item->Tag, e.tag);
    }
    // Menu order differs from declaration order: the option above the line.
    const std::vector<TMenuItem*> order{f.PMY2K, f.PMDelay, f.PMIsY2K, f.N1, f.Exit1};
    EXPECT_EQ(root->Items(), order);
    EXPECT_EQ(f.PMDelay->Items(), (std::vector<TMenuItem*>{f.N10Sec, f.N30Sec, f.N60Sec}));
    // Both controls carry the same menu, so it opens whether the label covers the field or not.
    EXPECT_EQ(f.Edit1->PopupMenu, f.PopupMenu);
    EXPECT_EQ(f.StaticText1->PopupMenu, f.PopupMenu);
}

// The delay timer lies idle with its 10 seconds set and runs once a conversion shows its result.
// The countdown timer runs from the start, once a second.
TEST_F(MainWindow, TimersStartAsDesigned)
{
    StartWindow();
    EXPECT_FALSE(Form().DelayTimer->Enabled());
    EXPECT_EQ(Form().DelayTimer->Interval(), 10000u);
    EXPECT_TRUE(Form().Y2KTimer->Enabled());
    EXPECT_TRUE(Form().Y2KTimer->Running());
    EXPECT_EQ(Form().Y2KTimer->Interval(), 1000u);
}

TEST_F(MainWindow, ComponentsAreCreatedInTheOrderOfTheDefinition)
{
    StartWindow();
    // The form's list is flat: the items of the submenu stand in it beside their parent, in order
    // of creation.
    std::vector<std::string> names;
    for (const auto& component : Form().Components())
        names.push_back(component->Name);
    const std::vector<std::string> expected{"Edit1", "StaticText1", "DelayTimer", "PopupMenu", "PMY2K",
                                            "PMDelay", "N10Sec", "N30Sec", "N60Sec", "PMIsY2K",
                                            "N1", "Exit1", "Y2KTimer"};
    EXPECT_EQ(names, expected);
    EXPECT_EQ(Form().Name, "FTarvin");
}

namespace {

// Keeps the system commands that reach the form, and keeps them from the
// system: its move loop would follow a mouse that no one holds.
LRESULT CALLBACK CatchSystemCommands(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                     DWORD_PTR commands)
{
    // The reference data is the test's vector, so the subclass must be removed before that vector
    // goes out of scope. Returning 0 without DefSubclassProc keeps the command from the form and
    // the system; all other messages pass on.
    if (message == WM_SYSCOMMAND) {
        reinterpret_cast<std::vector<WPARAM>*>(commands)->push_back(wParam);
        return 0;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

} // namespace

// The one-pixel strip around the field is the form's own: a press there asks
// the system to move the window with the mouse, with the hit code of the
// client area (the end-to-end test sees the move loop start).
TEST_F(MainWindow, APressOnTheUncoveredEdgeAsksTheSystemToMoveTheWindowWithTheMouse)
{
    StartWindow();
    std::vector<WPARAM> commands;
    ASSERT_TRUE(SetWindowSubclass(Form().Handle(), CatchSystemCommands, 1, reinterpret_cast<DWORD_PTR>(&commands)));
    // Column 0 is in the strip, as the field and label begin at x = 1.
    LeftClick(Form().Handle(), 0, 15);
    // Copied between the two clicks, so that a failure shows which of them sent a command.
    const std::vector<WPARAM> afterTheEdge = commands;
    ClickLabel();   // the label's: no move
    RemoveWindowSubclass(Form().Handle(), CatchSystemCommands, 1);

    // The system keeps the low four bits of the command for its own use, and here they carry the
    // hit code: 0xF010 with HTCLIENT, 1, gives 0xF011.
    EXPECT_EQ(afterTheEdge, std::vector<WPARAM>{SC_MOVE | HTCLIENT});
    EXPECT_EQ(commands, std::vector<WPARAM>{SC_MOVE | HTCLIENT});
    // Guards the check before it: a click that missed the label would also have added no command.
    EXPECT_FALSE(IsWindowVisible(Form().StaticText1->Handle())) << "the click on the label reached it";
}
