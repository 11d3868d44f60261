// The window driven with real keys and clicks, as a user drives it.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppWindows.h"
#include "CountdownOracle.h"
#include "HostCommand.h"
#include "Input.h"
#include "ProgramFile.h"
#include "ProgramRun.h"
#include "TestName.h"

namespace vt::e2e {
namespace {

// Brings the program to the front and clicks its label away, which leaves
// the field to type into: Entry mode.
void EnterEntryMode(const TProgramRun& run)
{
    ASSERT_TRUE(BringToFront(run.Form()));
    ClickAt(ScreenCentre(run.Label()));
    ASSERT_TRUE(WaitUntil([&] { return !run.LabelShown(); })) << "a click on the label hides it";
}

void CloseWithAltF4(TProgramRun& run)
{
    ASSERT_TRUE(BringToFront(run.Form()));
    PressKey(VK_F4, {VK_MENU});
    const auto exitCode = run.WaitForExit();
    ASSERT_TRUE(exitCode.has_value()) << "the program did not end";
    EXPECT_EQ(*exitCode, 0u);
}

TEST(Input, ClickOnTheLabelUncoversTheFieldAndNamesTheProgramAgain)
{
    TProgramRun run(TestName(), ProgramFile());
    EnterEntryMode(run);
    run.Snapshot("entry-mode");
    EXPECT_EQ(run.Caption(), "Velmo Tarvin");
    EXPECT_EQ(run.Title(), "VelmoTarvin");
    EXPECT_EQ(run.FieldText(), "");
    EXPECT_EQ(run.FocusedWindow(), run.Field());
}

TEST(Input, EnterConvertsAnOrdinalDateAndEscapeReturnsToTheCount)
{
    TProgramRun run(TestName(), ProgramFile());
    EnterEntryMode(run);

    TypeText("1999365");
    EXPECT_TRUE(WaitUntil([&] { return run.FieldText() == "1999365"; })) << run.FieldText();
    PressKey(VK_RETURN);
    EXPECT_TRUE(WaitUntil([&] { return run.LabelShown() && run.LabelText() == "1999/12/31"; })) << run.LabelText();
    run.Snapshot("result");
    EXPECT_EQ(run.FieldText(), "1999365") << "a conversion leaves the field as it is";
    EXPECT_EQ(run.Caption(), "Velmo Tarvin") << "a conversion leaves the caption";

    PressKey(VK_ESCAPE);
    EXPECT_TRUE(WaitUntil([&] { return run.Caption() == "Y2K"; }));
    const std::string count = run.LabelText();
    EXPECT_EQ(count, ExpectedCountTextToday());
    EXPECT_EQ(run.Title(), count);
    EXPECT_TRUE(run.LabelShown());
    run.Snapshot("count-again");
}

TEST(Input, FieldTakesDigitsAndRefusesOtherCharactersAndANinthDigit)
{
    TProgramRun run(TestName(), ProgramFile());
    EnterEntryMode(run);

    TypeText("12");
    ASSERT_TRUE(WaitUntil([&] { return run.FieldText() == "12"; })) << run.FieldText();
    for (const char* refused : {"a", "Z", " ", "/", "-"}) {
        TypeText(refused);
        // The digit after it shows that the refused key was handled first.
        TypeText("3");
        EXPECT_TRUE(WaitUntil([&] { return run.FieldText().back() == '3'; }));
        EXPECT_EQ(run.FieldText().find(refused), std::string::npos) << "'" << refused << "' entered the field";
        PressKey(VK_BACK);
        ASSERT_TRUE(WaitUntil([&] { return run.FieldText() == "12"; })) << run.FieldText();
    }
    TypeText("3456789");
    EXPECT_TRUE(WaitUntil([&] { return run.FieldText() == "12345678"; })) << run.FieldText();
    EXPECT_EQ(run.FieldText(), "12345678") << "eight digits at most";
}

TEST(Input, RightClickOnTheLabelOpensThePopupMenu)
{
    TProgramRun run(TestName(), ProgramFile());
    ASSERT_TRUE(BringToFront(run.Form()));
    ClickAt(ScreenCentre(run.Label()), TButton::Right);
    EXPECT_TRUE(WaitUntil([&] { return run.PopupMenu() != nullptr; })) << "no menu window (#32768)";
    run.Snapshot("menu");
    PressKey(VK_ESCAPE);
    EXPECT_TRUE(WaitUntil([&] { return run.PopupMenu() == nullptr; })) << "Escape closes the menu";
    EXPECT_TRUE(run.LabelShown()) << "the menu leaves the label as it was";
}

TEST(Input, DelayChosenInThePopupMenuIsKeptInTheSettingsFile)
{
    TProgramRun run(TestName(), ProgramFile());
    ASSERT_TRUE(BringToFront(run.Form()));
    ClickAt(ScreenCentre(run.Label()), TButton::Right);
    ASSERT_TRUE(WaitUntil([&] { return run.PopupMenu() != nullptr; }));
    // The mnemonics: "d" opens " &delay time", "2" picks "  30 Sec. (&2)".
    TypeText("d");
    EXPECT_TRUE(WaitUntil([&] { return run.VisibleMenuCount() == 2; })) << "the submenu did not open";
    run.Snapshot("delay-submenu");
    TypeText("2");
    EXPECT_TRUE(WaitUntil([&] { return run.PopupMenu() == nullptr; })) << "picking an item closes the menu";
    CloseWithAltF4(run);
    EXPECT_EQ(run.SettingsLines(),
              (std::vector<std::string>{"[Settings]", "DelayTime=30000", "DisplayY2K=1", "IsY2K=1"}));
}

TEST(Input, ExitInThePopupMenuEndsTheProgram)
{
    TProgramRun run(TestName(), ProgramFile());
    ASSERT_TRUE(BringToFront(run.Form()));
    ClickAt(ScreenCentre(run.Label()), TButton::Right);
    ASSERT_TRUE(WaitUntil([&] { return run.PopupMenu() != nullptr; }));
    TypeText("x");  // "  E&xit"
    const auto exitCode = run.WaitForExit();
    ASSERT_TRUE(exitCode.has_value()) << "the program did not end";
    EXPECT_EQ(*exitCode, 0u);
    EXPECT_TRUE(run.SettingsFileExists());
}

TEST(Input, CtrlKAndCtrlYToggleTheOptionsThatTheSettingsFileKeeps)
{
    TProgramRun run(TestName(), ProgramFile());
    ASSERT_TRUE(BringToFront(run.Form()));
    PressKey('K', {VK_CONTROL});
    PressKey('Y', {VK_CONTROL});
    // The countdown option only takes effect later: the label stays.
    EXPECT_TRUE(run.LabelShown());
    CloseWithAltF4(run);
    EXPECT_EQ(run.SettingsLines(),
              (std::vector<std::string>{"[Settings]", "DelayTime=10000", "DisplayY2K=0", "IsY2K=0"}));
}

TEST(Input, WithTheCountdownOffTheFieldShowsAtStart)
{
    TProgramRun run(TestName(), ProgramFile(), {"[Settings]", "DelayTime=30000", "DisplayY2K=0", "IsY2K=1"});
    run.Snapshot("started");
    EXPECT_FALSE(run.LabelShown());
    EXPECT_EQ(run.Caption(), "Velmo Tarvin");
    EXPECT_EQ(run.Title(), "VelmoTarvin");
    CloseWithAltF4(run);
    EXPECT_EQ(run.SettingsLines(),
              (std::vector<std::string>{"[Settings]", "DelayTime=30000", "DisplayY2K=0", "IsY2K=1"}));
}

// A press on the form's uncovered edge hands the window to the system's move
// loop (WM_SYSCOMMAND with SC_MOVE + 1), which follows the mouse until the
// button is released. What the program does is start that loop; that the
// loop moves the window is the system's part, and Wine's loop does not move
// a window for this command (it does for SC_MOVE + HTCAPTION), so the window's
// place after the drag is recorded in the screenshot, not checked.
TEST(Input, PressOnTheWindowsEdgeStartsTheSystemsWindowMove)
{
    TProgramRun run(TestName(), ProgramFile());
    ASSERT_TRUE(BringToFront(run.Form()));
    // The one-pixel strip left of the field belongs to the form itself.
    POINT edge{0, 15};
    ClientToScreen(run.Form(), &edge);
    // xdotool, since Wine's move loop does not reliably end on SendInput's
    // mouse moves.
    ASSERT_TRUE(Xdotool({"mousemove", std::to_string(edge.x), std::to_string(edge.y), "sleep", "0.2", "mousedown",
                         "1", "sleep", "0.2", "mousemove", std::to_string(edge.x + 60),
                         std::to_string(edge.y + 40)}));
    EXPECT_TRUE(WaitUntil([&] { return run.InMoveLoop(); })) << "the press did not start a window move";
    ASSERT_TRUE(Xdotool({"mousemove", std::to_string(edge.x + 120), std::to_string(edge.y + 80), "sleep", "0.2",
                         "mouseup", "1"}));
    EXPECT_TRUE(WaitUntil([&] { return !run.InMoveLoop(); })) << "the release did not end the move";
    run.Snapshot("after-drag");

    // A press on the label is the label's: no move.
    ClickAt(ScreenCentre(run.Label()));
    EXPECT_TRUE(WaitUntil([&] { return !run.LabelShown(); }));
    EXPECT_FALSE(run.InMoveLoop());
    CloseWithAltF4(run);
}

}  // namespace
}  // namespace vt::e2e
