// Message timers: a property set to a new value restarts a full period, a
// value set again changes nothing, interval 0 never ticks.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "TestForm.h"
#include "base/Exceptions.h"
#include "toolkit/Application.h"

namespace {

// Each test gets a fresh form as owner for its timers. Timers declared in a test body are
// destroyed when the body ends, before TearDown shuts the application down.
class TimerTest : public ::testing::Test {
protected:
    void SetUp() override { Application.CreateForm(Form, TTestForm::THooks{}); }
    void TearDown() override { Application.Shutdown(); }

    // Handles messages until `done` holds (or half a minute has passed).
    template <class TCondition>
    void PumpUntil(TCondition done)
    {
        // Unsigned subtraction gives the right span even when the tick count wraps: from
        // 0xFFFFFFF0 to 0x10 is 32 ms. Running out of time is not reported, so callers must check
        // the outcome themselves.
        const DWORD start = GetTickCount();
        while (!done() && GetTickCount() - start < 30000) {
            Application.ProcessMessages();
            Sleep(5);
        }
    }

    TTestForm* Form = nullptr;
};

TEST_F(TimerTest, RunsOnlyWhenEnabledWithANonZeroIntervalAndAHandler)
{
    TTimer timer(Form);
    EXPECT_TRUE(timer.Enabled());
    EXPECT_EQ(timer.Interval(), 1000u);
    EXPECT_FALSE(timer.Running()) << "no handler yet";
    timer.SetOnTimer([](TObject*) {});
    EXPECT_TRUE(timer.Running());
    // Interval 0 stops the timer but leaves Enabled true, which is why SetInterval(500) alone gets
    // it running again.
    timer.SetInterval(0);
    EXPECT_TRUE(timer.Enabled());
    EXPECT_FALSE(timer.Running()) << "interval 0 never ticks";
    timer.SetInterval(500);
    EXPECT_TRUE(timer.Running());
    timer.SetEnabled(false);
    EXPECT_FALSE(timer.Running());
}

TEST_F(TimerTest, TicksAtTheApplicationItBelongsToAndNeedsOne)
{
    TTimer timer(Form);
    EXPECT_EQ(timer.Handle(), Application.Handle()) << "found through the form's owner";
    EXPECT_THROW(TTimer(nullptr), Exception) << "a timer that belongs to no application has nowhere to tick";
}

TEST_F(TimerTest, ATickOfAStoppedTimerIsDropped)
{
    int ticks = 0;
    TTimer timer(Form);
    timer.SetOnTimer([&](TObject*) { ++ticks; });
    // Posting the tick by hand spares the wait for the 1000 ms period and puts the message in the
    // queue at a known point.
    PostMessageW(timer.Handle(), WM_TIMER, timer.Id(), 0);
    Application.ProcessMessages();
    EXPECT_EQ(ticks, 1);
    timer.SetEnabled(false);
    PostMessageW(timer.Handle(), WM_TIMER, timer.Id(), 0);
    Application.ProcessMessages();
    EXPECT_EQ(ticks, 1);
}


TEST_F(TimerTest, ATickStillQueuedForATimerThatIsGoneReachesNothing)
{
    int ticks = 0;
    HWND target = nullptr;
    UINT_PTR id = 0;
    {
        // The block destroys the timer while its tick is still queued. Both handlers raise the
        // same counter, so the tick would show up whether it reached the old handler or the
        // successor's.
        TTimer timer(Form);
        timer.SetOnTimer([&](TObject*) { ++ticks; });
        target = timer.Handle();
        id = timer.Id();
        PostMessageW(target, WM_TIMER, id, 0);
    }
    TTimer successor(Form);
    successor.SetOnTimer([&](TObject*) { ++ticks; });
    EXPECT_NE(successor.Id(), id) << "ids are not reused";
    Application.ProcessMessages();
    EXPECT_EQ(ticks, 0);
}

// Two timers race: `probe` (600 ms) against `reference` (900 ms), both
// started together. 400 ms in, the probe's property is set; which one ticks
// first tells whether its period ran on (probe first) or began afresh
// (reference first, at 900 ms against 1000 ms).
struct RaceCase {
    const char* what;
    // Applied to the probe 400 ms into the race. Unchanged, the probe is due 200 ms later;
    // restarted with 601 ms it is due at about 1001 ms, after the reference at 900 ms.
    std::function<void(TTimer&)> change;
    const char* first;
};

class TimerRace : public TimerTest, public ::testing::WithParamInterface<RaceCase> {};

TEST_P(TimerRace, SettingTheSameValueKeepsThePeriodAndANewValueRestartsIt)
{
    std::string order;
    TTimer probe(Form);
    TTimer reference(Form);
    // Both timers stay off while they are set up, so that neither period starts before the two
    // SetEnabled(true) calls side by side.
    probe.SetEnabled(false);
    reference.SetEnabled(false);
    probe.SetInterval(600);
    reference.SetInterval(900);
    // Only the first tick is recorded; later ones append an empty string.
    probe.SetOnTimer([&](TObject*) { order += order.empty() ? "probe" : ""; });
    reference.SetOnTimer([&](TObject*) { order += order.empty() ? "reference" : ""; });
    probe.SetEnabled(true);
    reference.SetEnabled(true);
    const DWORD start = GetTickCount();
    PumpUntil([&] { return GetTickCount() - start >= 400; });
    ASSERT_TRUE(order.empty()) << "the machine was too slow to race the timers";
    GetParam().change(probe);
    PumpUntil([&] { return !order.empty(); });
    EXPECT_EQ(order, GetParam().first) << GetParam().what;
}

// Switching off and on ends with the same property values, yet counts as a restart: 400 + 600 =
// 1000 ms, so the reference wins.
INSTANTIATE_TEST_SUITE_P(
    Properties, TimerRace,
    ::testing::Values(RaceCase{"Enabled set to true again", [](TTimer& timer) { timer.SetEnabled(true); }, "probe"},
                      RaceCase{"Interval set to 600 again", [](TTimer& timer) { timer.SetInterval(600); }, "probe"},
                      RaceCase{"Interval changed to 601", [](TTimer& timer) { timer.SetInterval(601); }, "reference"},
                      RaceCase{"switched off and on", [](TTimer& timer) { timer.SetEnabled(false); timer.SetEnabled(true); },
                               "reference"}));

} // namespace
