// The program's window as a user meets it: where it opens, what it looks
// like, and that every way of closing it ends the program cleanly.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "AppWindows.h"
#include "Input.h"
#include "ProgramFile.h"
#include "ProgramRun.h"
#include "TestName.h"
#include "WindowRects.h"

namespace vt::e2e {
namespace {

TEST(MainWindow, OpensAsASmallToolWindowAt346x228OwnedByTheApplicationWindow)
{
    TProgramRun run(TestName(), ProgramFile());
    run.Snapshot("opened");

    RECT frame{};
    GetWindowRect(run.Form(), &frame);
    EXPECT_EQ(frame.left, 346);
    EXPECT_EQ(frame.top, 228);
    const RECT client = ClientRectOf(run.Form());
    EXPECT_EQ(client.right - client.left, 132);
    EXPECT_EQ(client.bottom - client.top, 30);

    const std::string caption = run.Caption();
    EXPECT_TRUE(caption == "Velmo Tarvin" || caption == "Y2K") << caption;

    ASSERT_NE(run.Application(), nullptr) << "no TApplication window";
    EXPECT_EQ(GetWindow(run.Form(), GW_OWNER), run.Application());
    // It stands for the program on the taskbar, so it may be shown, but it
    // has no size and is never seen.
    RECT applicationFrame{};
    GetWindowRect(run.Application(), &applicationFrame);
    EXPECT_TRUE(IsRectEmpty(&applicationFrame));

    // No taskbar entry of its own: an owned tool window.
    const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(run.Form(), GWL_EXSTYLE));
    EXPECT_TRUE(exStyle & WS_EX_TOOLWINDOW);
    EXPECT_FALSE(exStyle & WS_EX_APPWINDOW);
    // A caption with a close box only; no sizing, minimising or maximising.
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(run.Form(), GWL_STYLE));
    EXPECT_EQ(style & WS_CAPTION, static_cast<DWORD>(WS_CAPTION));
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_FALSE(style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
}

TEST(MainWindow, LabelLiesExactlyOverTheFocusedField)
{
    TProgramRun run(TestName(), ProgramFile());

    const RECT field = ChildRect(run.Field());
    EXPECT_EQ(field.left, 1);
    EXPECT_EQ(field.top, 1);
    EXPECT_EQ(field.right - field.left, 130);
    EXPECT_EQ(field.bottom - field.top, 29);
    const RECT label = ChildRect(run.Label());
    EXPECT_TRUE(EqualRect(&field, &label)) << "label at " << label.left << "," << label.top << " size "
                                           << label.right - label.left << "x" << label.bottom - label.top;
    EXPECT_TRUE(LiesAbove(run.Label(), run.Field())) << "in the z-order, not only created later";
    EXPECT_EQ(run.FocusedWindow(), run.Field());
}

// Every way a user closes the window ends the program with exit code 0 and
// leaves the settings file beside it, holding the options as the user last
// chose them: each way is tried after the same two changes, so that a way
// that wrote stale or default values would show.
struct TCloseWay
{
    const char* Name;
    void (*Close)(const TProgramRun&);
};

const TCloseWay kCloseWays[] = {
    {"WmClose", [](const TProgramRun& run) { PostMessageW(run.Form(), WM_CLOSE, 0, 0); }},
    {"AltF4",
     [](const TProgramRun& run) {
         ASSERT_TRUE(BringToFront(run.Form()));
         PressKey(VK_F4, {VK_MENU});
     }},
    {"CtrlF4",
     [](const TProgramRun& run) {
         ASSERT_TRUE(BringToFront(run.Form()));
         PressKey(VK_F4, {VK_CONTROL});
     }},
    {"CloseBox",
     [](const TProgramRun& run) {
         ASSERT_TRUE(BringToFront(run.Form()));
         // The close box sits at the right end of the caption bar, above the client area.
         RECT frame{};
         GetWindowRect(run.Form(), &frame);
         POINT client{0, 0};
         ClientToScreen(run.Form(), &client);
         const int caption = client.y - frame.top;
         ClickAt(POINT{frame.right - caption / 2 - 1, frame.top + caption / 2});
     }},
    {"TaskbarClose",
     [](const TProgramRun& run) { PostMessageW(run.Application(), WM_SYSCOMMAND, SC_CLOSE, 0); }},
    {"EndOfSession",
     [](const TProgramRun& run) {
         // What Windows sends at shutdown or logoff: the program agrees and ends.
         EXPECT_EQ(SendMessageW(run.Application(), WM_QUERYENDSESSION, 0, 0), TRUE);
         SendMessageTimeoutW(run.Application(), WM_ENDSESSION, TRUE, 0, SMTO_ABORTIFHUNG, 5000, nullptr);
     }},
};

class ClosingTheWindow : public ::testing::TestWithParam<TCloseWay>
{
};

// Two-digit years no longer read as 20xx (Ctrl+K), and a delay of 30 seconds
// from the popup menu.
void ChangeTwoOptions(TProgramRun& run)
{
    ASSERT_TRUE(BringToFront(run.Form()));
    PressKey('K', {VK_CONTROL});
    ClickAt(ScreenCentre(run.Label()), TButton::Right);
    ASSERT_TRUE(WaitUntil([&] { return run.PopupMenu() != nullptr; })) << "no popup menu";
    TypeText("d");
    ASSERT_TRUE(WaitUntil([&] { return run.VisibleMenuCount() == 2; })) << "no delay submenu";
    TypeText("2");
    ASSERT_TRUE(WaitUntil([&] { return run.PopupMenu() == nullptr; })) << "the menu stayed open";
    run.Settle();
}

std::string FileText(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST_P(ClosingTheWindow, EndsTheProgramWithExitCode0AndWritesTheOptionsChosen)
{
    TProgramRun run(TestName(), ProgramFile());
    ChangeTwoOptions(run);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    EXPECT_FALSE(run.SettingsFileExists()) << "nothing is written while the program runs";

    GetParam().Close(run);

    const auto exitCode = run.WaitForExit();
    ASSERT_TRUE(exitCode.has_value()) << "the program did not end";
    EXPECT_EQ(*exitCode, 0u);
    EXPECT_EQ(FileText(run.SettingsFile()), "[Settings]\r\nDelayTime=30000\r\nDisplayY2K=1\r\nIsY2K=0\r\n");
}

INSTANTIATE_TEST_SUITE_P(Ways, ClosingTheWindow, ::testing::ValuesIn(kCloseWays),
                         [](const auto& way) { return std::string(way.param.Name); });

}  // namespace
}  // namespace vt::e2e
