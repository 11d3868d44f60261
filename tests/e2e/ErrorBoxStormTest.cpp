// A clock that the calendar cannot hold, on the real program: the count fails
// in the create handler before the window shows, and again on every tick of
// the countdown after it. ctest runs this driver with the clock faked past
// 9999-12-31 (faked-clock.sh); the program reads the same clock.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <vector>

#include "AppWindows.h"
#include "FakedClock.h"
#include "Input.h"
#include "ProgramFile.h"
#include "ProgramRun.h"
#include "TestName.h"

namespace vt::e2e {
namespace {

using namespace std::chrono_literals;

// Long enough for a few of the countdown's ticks, one a second.
constexpr auto kSeveralTicks = 4s;

// How long the user leaves the first box standing: dismissed at once, before
// the countdown's first tick, or only after several ticks failed behind it.
// One box either way: the count at creation and the ticks failing after it
// are one fault.
struct THold
{
    const char* Name;
    std::chrono::milliseconds Time;
};

void PrintTo(const THold& hold, std::ostream* out)
{
    *out << hold.Name;
}

class ErrorBoxStorm : public ::testing::TestWithParam<THold>
{
};

TEST_P(ErrorBoxStorm, AClockPastTheCalendarPutsUpOneBoxAndTheProgramGoesOnWithoutMore)
{
    const std::int64_t now = UniversalNow();
    ASSERT_GE(now, Moment(10000, 1, 1)) << "the clock is not faked past 9999-12-31: " << MomentText(now);

    TProgramRun run(TestName(), ProgramFile(), {}, TAwait::Nothing);
    HWND box = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (box = run.MessageBox()) != nullptr; })) << "no message box (#32770)";
    EXPECT_EQ(MessageText(box), "日付に変換できない値が渡されました.");
    EXPECT_EQ(WindowText(box), "VelmoTarvin") << "the title before the first count";
    EXPECT_EQ(ClassName(GetWindow(box, GW_OWNER)), L"TApplication");
    if (GetParam().Time.count() > 0) {
        EXPECT_FALSE(WaitUntil([&] { return run.MessageBoxCount() > 1; }, GetParam().Time))
            << run.MessageBoxCount() << " boxes stand: the failing ticks stacked theirs on the first";
        run.Snapshot("one-box");
    }

    ASSERT_TRUE(BringToFront(box));
    PressKey(VK_RETURN);
    ASSERT_TRUE(WaitUntil([&] { return run.MessageBox() == nullptr || run.MessageBox() != box; }))
        << "Enter dismisses the box";
    ASSERT_TRUE(run.WaitForMainWindow()) << "the window opens once the box is dismissed";
    EXPECT_FALSE(WaitUntil([&] { return run.MessageBox() != nullptr; }, kSeveralTicks))
        << "the ticks failing as before put up another box";
    run.Snapshot("window");
    EXPECT_TRUE(IsWindowEnabled(run.Form()));

    ASSERT_TRUE(BringToFront(run.Form()));
    PressKey(VK_F4, {VK_MENU});
    const auto exitCode = run.WaitForExit();
    ASSERT_TRUE(exitCode.has_value()) << "the program did not end";
    EXPECT_EQ(*exitCode, 0u);
    EXPECT_EQ(run.SettingsLines(),
              (std::vector<std::string>{"[Settings]", "DelayTime=10000", "DisplayY2K=1", "IsY2K=1"}));
}

INSTANTIATE_TEST_SUITE_P(Holds, ErrorBoxStorm,
                         ::testing::Values(THold{"DismissedAtOnce", 0s}, THold{"DismissedAfterSeveralTicks", kSeveralTicks}),
                         [](const auto& hold) { return std::string(hold.param.Name); });

}  // namespace
}  // namespace vt::e2e
