// Two copies of the program at once, started from the same folder: each
// changes its options, both end, and the settings file beside them holds,
// whole, the options of the copy that ended last. Neither shows an error box,
// and both end with exit code 0.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppWindows.h"
#include "Input.h"
#include "ProgramFile.h"
#include "ProgramRun.h"
#include "TestName.h"

namespace vt::e2e {
namespace {

// Picks a delay time in the popup menu: "1", "2" or "3" in its submenu.
void ChooseDelay(const TProgramRun& run, const char* digit)
{
    ASSERT_TRUE(BringToFront(run.Form()));
    ClickAt(ScreenCentre(run.Label()), TButton::Right);
    ASSERT_TRUE(WaitUntil([&] { return run.PopupMenu() != nullptr; })) << "no popup menu";
    TypeText("d");
    ASSERT_TRUE(WaitUntil([&] { return run.VisibleMenuCount() == 2; })) << "no delay submenu";
    TypeText(digit);
    ASSERT_TRUE(WaitUntil([&] { return run.PopupMenu() == nullptr; }));
}

void CloseAndExpectCode0(TProgramRun& run)
{
    ASSERT_TRUE(BringToFront(run.Form()));
    PressKey(VK_F4, {VK_MENU});
    const auto exitCode = run.WaitForExit();
    ASSERT_TRUE(exitCode.has_value()) << "the program did not end (an error box?)";
    EXPECT_EQ(*exitCode, 0u);
}

struct TEndingOrder
{
    const char* Name;
    bool FirstEndsLast;
};

class TwoCopies : public ::testing::TestWithParam<TEndingOrder>
{
};

TEST_P(TwoCopies, TheSettingsFileHoldsTheOptionsOfTheCopyThatEndedLast)
{
    TProgramRun first(TestName(), ProgramFile());
    TProgramRun second(TProgramRun::TBesideOf{first});
    // Both open at the same place; the user puts the second one below the
    // first, so that each can be clicked.
    RECT place{};
    GetWindowRect(first.Form(), &place);
    ASSERT_TRUE(SetWindowPos(second.Form(), nullptr, place.left, place.bottom + 40, 0, 0,
                             SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE));

    // The first copy: delay 30 s and two-digit years as they are; the second:
    // delay 60 s and no countdown.
    ChooseDelay(first, "2");
    ASSERT_TRUE(BringToFront(first.Form()));
    PressKey('K', {VK_CONTROL});
    ChooseDelay(second, "3");
    ASSERT_TRUE(BringToFront(second.Form()));
    PressKey('Y', {VK_CONTROL});
    first.Settle();
    second.Settle();
    const std::vector<std::string> firstOptions{"[Settings]", "DelayTime=30000", "DisplayY2K=1", "IsY2K=0"};
    const std::vector<std::string> secondOptions{"[Settings]", "DelayTime=60000", "DisplayY2K=0", "IsY2K=1"};

    TProgramRun& endsFirst = GetParam().FirstEndsLast ? second : first;
    TProgramRun& endsLast = GetParam().FirstEndsLast ? first : second;
    CloseAndExpectCode0(endsFirst);
    EXPECT_EQ(endsLast.MessageBox(), nullptr);
    EXPECT_EQ(first.SettingsLines(), GetParam().FirstEndsLast ? secondOptions : firstOptions)
        << "the copy that ended first wrote its options";
    CloseAndExpectCode0(endsLast);
    EXPECT_EQ(first.SettingsLines(), GetParam().FirstEndsLast ? firstOptions : secondOptions)
        << "the copy that ended last wrote its options over them";
}

INSTANTIATE_TEST_SUITE_P(Orders, TwoCopies,
                         ::testing::Values(TEndingOrder{"FirstStartedEndsLast", true},
                                           TEndingOrder{"SecondStartedEndsLast", false}),
                         [](const auto& order) { return std::string(order.param.Name); });

}  // namespace
}  // namespace vt::e2e
