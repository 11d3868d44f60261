// A restless user: several hundred random actions on the real program from a
// seeded generator (keys of every kind, clicks on the label and the field,
// the popup menu opened and left or used, error boxes dismissed as they come).
// While a box stands the user does not always wait: keys and clicks posted
// to the disabled window still reach it, and an impossible date entered
// there fails behind the box. Whatever they do, the program goes on running
// with its window, no more than one error box stands at a time, and closing
// it writes the options that the actions chose and ends it with exit code 0.
//
// The seed is printed; VT_E2E_SEED=N replays a run, VT_E2E_ACTIONS=N sets
// how many actions it takes.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <initializer_list>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "AppWindows.h"
#include "Input.h"
#include "ProgramFile.h"
#include "ProgramRun.h"
#include "TestName.h"

namespace vt::e2e {
namespace {

using namespace std::chrono_literals;

// About half a minute, on 64-bit Wine and through qemu alike: the pauses
// between the inputs take most of it.
constexpr unsigned kDefaultActions = 300;

std::optional<std::uint32_t> NumberFromEnvironment(const wchar_t* name)
{
    wchar_t value[32] = {};
    const DWORD length = GetEnvironmentVariableW(name, value, 32);
    if (length == 0 || length >= 32)
        return std::nullopt;
    wchar_t* end = nullptr;
    const unsigned long number = wcstoul(value, &end, 10);
    if (end == value || *end != L'\0')
        return std::nullopt;
    return static_cast<std::uint32_t>(number);
}

// What the settings file must hold when the program ends.
struct TOptions
{
    bool Countdown = true;
    bool TwoDigitYearsAreY2K = true;
    int DelayTime = 10000;

    std::vector<std::string> SettingsLines() const
    {
        return {"[Settings]", "DelayTime=" + std::to_string(DelayTime), std::string("DisplayY2K=") + (Countdown ? "1" : "0"),
                std::string("IsY2K=") + (TwoDigitYearsAreY2K ? "1" : "0")};
    }
};

class TRestlessUser
{
public:
    TRestlessUser(TProgramRun& run, std::uint32_t seed) : FRun(run), FRandom(seed) {}

    // One random action, then the error box it brought up, if any, dismissed.
    void Act();
    // Dismisses a box left standing; closes a menu left open.
    void CalmDown();

    const TOptions& Options() const { return FOptions; }
    int BoxesDismissed() const { return FBoxes; }
    // The last few actions, for a failure message.
    std::string Recent() const;

private:
    // 0 .. n-1; the modulo keeps a run the same on every standard library.
    unsigned Pick(unsigned n) { return static_cast<unsigned>(FRandom() % n); }
    void Note(std::string action);
    void Key(WORD key, std::initializer_list<WORD> modifiers = {});
    POINT PointOnTheLabel();
    RECT LabelArea() const;
    void UseTheMenu();
    // Keys and clicks posted to the window that the box disabled.
    void ActBehindTheBox();
    void DismissBox(HWND box);

    TProgramRun& FRun;
    std::mt19937 FRandom;
    TOptions FOptions;
    int FBoxes = 0;
    std::deque<std::string> FRecent;
};

void TRestlessUser::Note(std::string action)
{
    FRecent.push_back(std::move(action));
    if (FRecent.size() > 12)
        FRecent.pop_front();
}

std::string TRestlessUser::Recent() const
{
    std::string text = "last actions:";
    for (const auto& action : FRecent)
        text += " [" + action + "]";
    return text;
}

void TRestlessUser::Key(WORD key, std::initializer_list<WORD> modifiers)
{
    // Keys go to the foreground window: the user looks at the program first.
    if (GetForegroundWindow() != FRun.Form())
        BringToFront(FRun.Form());
    PressKey(key, modifiers);
}

POINT TRestlessUser::PointOnTheLabel()
{
    // The label lies over the field: whichever shows is hit. Kept off the
    // window's one-pixel edge, which would start a window move, and clear of
    // the corner where a click leaves the menu (see UseTheMenu).
    const RECT area = LabelArea();
    constexpr LONG margin = 8;
    return {area.left + margin + static_cast<LONG>(Pick(static_cast<unsigned>(area.right - area.left - 2 * margin))),
            area.top + margin + static_cast<LONG>(Pick(static_cast<unsigned>(area.bottom - area.top - 2 * margin)))};
}

RECT TRestlessUser::LabelArea() const
{
    RECT area{};
    GetWindowRect(FRun.Field(), &area);
    return area;
}

void TRestlessUser::Act()
{
    // Weights out of 100.
    const unsigned roll = Pick(100);
    if (roll < 18) {
        std::string digits;
        for (unsigned i = 0, n = 1 + Pick(6); i < n; ++i)
            digits += static_cast<char>('0' + Pick(10));
        Note("digits " + digits);
        if (GetForegroundWindow() != FRun.Form())
            BringToFront(FRun.Form());
        TypeText(digits);
    } else if (roll < 25) {
        const char letter = static_cast<char>('A' + Pick(26));
        Note(std::string("letter ") + letter);
        Key(static_cast<WORD>(letter));
    } else if (roll < 37) {
        Note("Enter");
        Key(VK_RETURN);
    } else if (roll < 44) {
        Note("Backspace");
        Key(VK_BACK);
    } else if (roll < 51) {
        Note("Escape");
        Key(VK_ESCAPE);
    } else if (roll < 55) {
        Note("Space");
        Key(VK_SPACE);
    } else if (roll < 60) {
        Note("Ctrl+Y");
        Key('Y', {VK_CONTROL});
        FOptions.Countdown = !FOptions.Countdown;
    } else if (roll < 65) {
        Note("Ctrl+K");
        Key('K', {VK_CONTROL});
        FOptions.TwoDigitYearsAreY2K = !FOptions.TwoDigitYearsAreY2K;
    } else if (roll < 70) {
        // F10 is left out: it puts the window's system menu in keyboard mode,
        // where the next letter could choose Close.
        static constexpr WORD kFunctionKeys[] = {VK_F1, VK_F2, VK_F3, VK_F4, VK_F5,  VK_F6,
                                                 VK_F7, VK_F8, VK_F9, VK_F11, VK_F12};
        const WORD key = kFunctionKeys[Pick(std::size(kFunctionKeys))];
        Note("F" + std::to_string(key - VK_F1 + 1));
        Key(key);
    } else if (roll < 86) {
        const POINT point = PointOnTheLabel();
        Note("click at " + std::to_string(point.x) + "," + std::to_string(point.y)
             + (FRun.LabelShown() ? " (label)" : " (field)"));
        ClickAt(point);
    } else {
        UseTheMenu();
    }
    FRun.Settle();
    if (HWND box = FRun.MessageBox()) {
        if (Pick(2) == 0)
            ActBehindTheBox();
        DismissBox(box);
    }
}

void TRestlessUser::ActBehindTheBox()
{
    // Posted, they reach the field and the label even while the box keeps
    // the window disabled, and are handled in the box's message loop.
    for (unsigned i = 0, n = 1 + Pick(3); i < n; ++i) {
        switch (Pick(3)) {
        case 0:
        {
            static constexpr const char* kImpossibleDates[] = {"990230", "19990230", "20010229"};
            const std::string entry = kImpossibleDates[Pick(std::size(kImpossibleDates))];
            Note("behind the box: " + entry + " and Enter");
            for (int back = 0; back < 8; ++back)
                PostMessageW(FRun.Field(), WM_CHAR, VK_BACK, 1);
            for (const char digit : entry)
                PostMessageW(FRun.Field(), WM_CHAR, static_cast<WPARAM>(digit), 1);
            PostMessageW(FRun.Field(), WM_KEYDOWN, VK_RETURN, 1);
            break;
        }
        case 1:
            Note("behind the box: Enter");
            PostMessageW(FRun.Field(), WM_KEYDOWN, VK_RETURN, 1);
            break;
        default:
            Note("behind the box: click on the label");
            PostMessageW(FRun.Label(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
            PostMessageW(FRun.Label(), WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
            break;
        }
        FRun.Settle();
        EXPECT_EQ(FRun.MessageBoxCount(), 1u) << "a box came up on top of the one standing; " << Recent();
    }
}

void TRestlessUser::UseTheMenu()
{
    const POINT point = PointOnTheLabel();
    Note("right click at " + std::to_string(point.x) + "," + std::to_string(point.y));
    ClickAt(point, TButton::Right);
    ASSERT_TRUE(WaitUntil([&] { return FRun.PopupMenu() != nullptr; })) << "no popup menu; " << Recent();
    switch (Pick(6)) {
    case 0:
        Note("menu: Escape");
        PressKey(VK_ESCAPE);
        break;
    case 1:
    {
        // A click beside the menu closes it. On the window's own label: a
        // click on the bare screen reaches no window under Wine without a
        // window manager. The menu opens down and right of the right click,
        // which lies further in than this corner.
        const RECT area = LabelArea();
        Note("menu: click beside it");
        ClickAt({area.left + 3, area.top + 3});
        break;
    }
    case 2:
        Note("menu: Y2K count down");
        TypeText("y");
        FOptions.Countdown = !FOptions.Countdown;
        break;
    case 3:
        Note("menu: 00-50 is Y2K");
        TypeText("k");
        FOptions.TwoDigitYearsAreY2K = !FOptions.TwoDigitYearsAreY2K;
        break;
    default:
    {
        TypeText("d");
        ASSERT_TRUE(WaitUntil([&] { return FRun.VisibleMenuCount() == 2; })) << "no delay submenu; " << Recent();
        const unsigned choice = Pick(4);
        if (choice == 3) {
            Note("menu: delay time, left again");
            PressKey(VK_ESCAPE);
            PressKey(VK_ESCAPE);
        } else {
            static constexpr int kDelays[] = {10000, 30000, 60000};
            Note("menu: delay " + std::to_string(kDelays[choice]));
            TypeText(std::string(1, static_cast<char>('1' + choice)));
            FOptions.DelayTime = kDelays[choice];
        }
        break;
    }
    }
    EXPECT_TRUE(WaitUntil([&] { return FRun.PopupMenu() == nullptr; })) << "the menu stayed open; " << Recent();
}

void TRestlessUser::DismissBox(HWND box)
{
    ++FBoxes;
    EXPECT_EQ(FRun.MessageBoxCount(), 1u) << "more than one box stands; " << Recent();
    switch (Pick(4)) {
    case 0:
        Note("box: Enter");
        BringToFront(box);
        PressKey(VK_RETURN);
        break;
    case 1:
        Note("box: Escape");
        BringToFront(box);
        PressKey(VK_ESCAPE);
        break;
    case 2:
        Note("box: Space");
        BringToFront(box);
        PressKey(VK_SPACE);
        break;
    default:
    {
        const std::vector<HWND> buttons = Children(box, L"Button");
        Note("box: click OK");
        if (!buttons.empty())
            ClickAt(ScreenCentre(buttons.front()));
        break;
    }
    }
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(box) || !IsWindowVisible(box); })) << "the box stayed; " << Recent();
    FRun.Settle();
    // An error raised behind it comes up now, in a box of its own.
    if (HWND next = FRun.MessageBox()) {
        Note("the next box");
        DismissBox(next);
    }
}

void TRestlessUser::CalmDown()
{
    if (FRun.PopupMenu() != nullptr) {
        PressKey(VK_ESCAPE);
        PressKey(VK_ESCAPE);
        WaitUntil([&] { return FRun.PopupMenu() == nullptr; });
    }
    FRun.Settle();
    if (HWND box = FRun.MessageBox())
        DismissBox(box);
}

TEST(RestlessUser, AfterHundredsOfRandomActionsTheProgramRunsOnAndEndsWithItsOptionsWritten)
{
    const std::uint32_t seed = NumberFromEnvironment(L"VT_E2E_SEED").value_or(std::random_device{}());
    const unsigned actions = NumberFromEnvironment(L"VT_E2E_ACTIONS").value_or(kDefaultActions);
    std::printf("restless user: seed %u, %u actions (VT_E2E_SEED=%u replays them)\n", seed, actions, seed);
    std::fflush(stdout);
    SCOPED_TRACE("seed " + std::to_string(seed));

    TProgramRun run(TestName(), ProgramFile());
    ASSERT_TRUE(BringToFront(run.Form()));
    TRestlessUser user(run, seed);
    for (unsigned i = 0; i < actions; ++i) {
        user.Act();
        ASSERT_FALSE(run.WaitForExit(0ms).has_value()) << "the program ended after action " << i + 1 << "; "
                                                       << user.Recent();
        ASSERT_FALSE(::testing::Test::HasFatalFailure()) << user.Recent();
    }
    user.CalmDown();
    run.Snapshot("after-the-user");
    std::printf("restless user: %u actions, %d error boxes dismissed\n", actions, user.BoxesDismissed());

    EXPECT_TRUE(IsWindow(run.Form()) && IsWindowVisible(run.Form())) << "the window is gone";
    EXPECT_TRUE(IsWindowEnabled(run.Form()));
    EXPECT_EQ(run.MessageBox(), nullptr);
    ASSERT_TRUE(BringToFront(run.Form()));
    PressKey(VK_F4, {VK_MENU});
    const auto exitCode = run.WaitForExit();
    ASSERT_TRUE(exitCode.has_value()) << "the program did not end";
    EXPECT_EQ(*exitCode, 0u);
    EXPECT_EQ(run.SettingsLines(), user.Options().SettingsLines()) << user.Recent();
}

}  // namespace
}  // namespace vt::e2e
