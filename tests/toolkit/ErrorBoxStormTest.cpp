// One error box at a time, and one box for a whole run of failures of a
// timer: a tick that fails every second must not bury the program under
// boxes, each opened inside the message loop of the one before. An error
// raised while a box stands is not lost: its box comes when that one closes.
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <string>
#include <vector>

#include "ErrorBoxUser.h"
#include "TestForm.h"
#include "toolkit/Application.h"
#include "base/Exceptions.h"

namespace {

const std::string ClockError = "日付に変換できない値が渡されました";
const std::string TimerError = "タイマーを取得できません";

// A timer whose handler fails with the message set, or runs through while it
// is empty. Its system timer never fires during a test: ticks are posted.
class TScriptedTimer {
public:
    explicit TScriptedTimer(TComponent* owner) : FTimer(owner)
    {
        FTimer.SetInterval(60 * 60 * 1000);
        FTimer.SetOnTimer([this](TObject*) {
            ++Runs;
            if (!Failure.empty())
                throw EConvertError(Failure);
        });
    }

    // As the system would send it; safe from any thread.
    void PostTick() const { PostMessageW(FWindow, WM_TIMER, FId, 0); }
    bool Running() const { return FTimer.Running(); }

    std::string Failure;          // set and read on the test's thread only
    std::atomic<int> Runs{0};

private:
    TTimer FTimer;
    HWND FWindow = FTimer.Handle();
    UINT_PTR FId = FTimer.Id();
};

// Posts ticks from the user's thread and waits until the program has handled
// them: inside the message loop of the box that stands.
void TickWhileTheBoxStands(TScriptedTimer& timer, int ticks)
{
    const int before = timer.Runs;
    for (int i = 0; i < ticks; ++i)
        timer.PostTick();
    const DWORD start = GetTickCount();
    while (timer.Runs < before + ticks && GetTickCount() - start < 10000)
        Sleep(10);
}

class ErrorBoxStorm : public ::testing::Test {
protected:
    void SetUp() override
    {
        Application.SetTitle("Toolkit test");
        Application.CreateForm(Form, TTestForm::THooks{});
        Form->Show();
    }
    void TearDown() override
    {
        Application.Shutdown();
        Application.ProcessMessages();
    }

    // Handles every message queued; a box opened meanwhile returns once the
    // user has dismissed it.
    static void HandleQueuedMessages() { Application.ProcessMessages(); }

    TTestForm* Form = nullptr;
};

TEST_F(ErrorBoxStorm, ATimerThatFailsTickAfterTickIsReportedOncePerRunOfFailures)
{
    TScriptedTimer timer(Form);
    constexpr int TicksInsideEachBox = 3;
    TErrorBoxUser user([&](size_t) { TickWhileTheBoxStands(timer, TicksInsideEachBox); });

    struct TStep {
        std::string Failure;   // empty: the tick runs through
        std::vector<std::string> Boxes;
    };
    const TStep steps[] = {
        {ClockError, {ClockError + "."}},   // the first failure is shown
        {ClockError, {}},                   // the same again: the run goes on
        {ClockError, {}},
        {"", {}},                           // a tick without error ends the run
        {ClockError, {ClockError + "."}},   // so the next failure is a new run
        {TimerError, {TimerError + "."}},   // another message is a new run too
        {TimerError, {}},
        {ClockError, {ClockError + "."}},
    };
    int boxes = 0;
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE("tick " + std::to_string(i + 1) + (steps[i].Failure.empty() ? " runs through" : " fails"));
        const size_t seenBefore = user.Texts().size();
        timer.Failure = steps[i].Failure;
        timer.PostTick();
        HandleQueuedMessages();
        const std::vector<std::string> texts = user.Texts();
        EXPECT_EQ(std::vector<std::string>(texts.begin() + static_cast<std::ptrdiff_t>(seenBefore), texts.end()),
                  steps[i].Boxes);
        boxes += static_cast<int>(steps[i].Boxes.size());
    }
    EXPECT_EQ(user.MostAtOnce(), 1u) << "one box at a time";
    EXPECT_EQ(timer.Runs, static_cast<int>(std::size(steps)) + boxes * TicksInsideEachBox)
        << "the ticks delivered while a box stood ran their handler";
    EXPECT_TRUE(timer.Running()) << "the timer goes on";
}

TEST_F(ErrorBoxStorm, AnErrorRaisedWhileABoxStandsWaitsForItAndComesUpWhenItCloses)
{
    // While the box of a failed command stands, one timer fails with the
    // message shown and another with a message of its own.
    TScriptedTimer sameMessage(Form);
    sameMessage.Failure = ClockError;
    TScriptedTimer otherMessage(Form);
    otherMessage.Failure = TimerError;
    TErrorBoxUser user([&](size_t boxesBefore) {
        if (boxesBefore > 0)
            return;
        TickWhileTheBoxStands(sameMessage, 2);
        TickWhileTheBoxStands(otherMessage, 2);
    });
    Form->Item->OnClick = [](TObject*) { throw EConvertError(ClockError); };
    PostMessageW(Form->Handle(), WM_COMMAND, MAKEWPARAM(Form->Item->Command(), 0), 0);
    HandleQueuedMessages();
    EXPECT_EQ(user.Texts(), (std::vector<std::string>{ClockError + ".", TimerError + "."}))
        << "the other message came up once the first box was dismissed";
    EXPECT_EQ(sameMessage.Runs, 2);
    EXPECT_EQ(otherMessage.Runs, 2);
    EXPECT_EQ(user.MostAtOnce(), 1u) << "nothing was stacked on the box";

    // After them: both timers fail on in a run that has been told.
    sameMessage.PostTick();
    otherMessage.PostTick();
    HandleQueuedMessages();
    EXPECT_EQ(user.Texts(), (std::vector<std::string>{ClockError + ".", TimerError + "."}));

    // The program goes on as before.
    EXPECT_TRUE(IsWindowEnabled(Form->Handle()));
    EXPECT_EQ(Application.MainForm(), Form);
    EXPECT_TRUE(sameMessage.Running());
    EXPECT_TRUE(otherMessage.Running());
}

TEST_F(ErrorBoxStorm, AOneOffErrorRaisedWhileABoxStandsIsNotLost)
{
    // A settings write failing while the box of a failing tick stands.
    TScriptedTimer timer(Form);
    timer.Failure = ClockError;
    TErrorBoxUser user([&](size_t boxesBefore) {
        if (boxesBefore == 0)
            PostMessageW(Form->Handle(), WM_COMMAND, MAKEWPARAM(Form->Item->Command(), 0), 0);
    });
    Form->Item->OnClick = [](TObject*) { throw Exception("C:\\x.ini に書き込めません"); };
    timer.PostTick();
    HandleQueuedMessages();
    EXPECT_EQ(user.Texts(), (std::vector<std::string>{ClockError + ".", "C:\\x.ini に書き込めません."}));
    EXPECT_EQ(user.MostAtOnce(), 1u);
}

} // namespace
