// When an error box is shown: one box at a time, one box for one fault, and
// no error lost. Each table is a story of failures, ticks and boxes closing,
// with what the user sees at each step.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "toolkit/ErrorBoxQueue.h"

namespace {

using TVerdict = TErrorBoxQueue::TVerdict;

constexpr TErrorSource Countdown = 1;   // a timer
constexpr TErrorSource Delay = 2;       // another timer
constexpr TErrorSource Command = EventHandlerSource;

const std::string ClockError = "日付に変換できない値が渡されました";
const std::string DateError = "'99/02/30' は日付ではありません";
const std::string WriteError = "C:\\x.ini に書き込めません";
const std::string TimerError = "タイマーを取得できません";

// One thing that happens, and what the user sees then.
struct TEvent {
    enum TKind { Fails, RunsThrough, BoxCloses, CannotShow };
    TKind Kind;
    TErrorSource Source = Command;
    std::string Message;               // Fails: the error's; BoxCloses: the next box's, empty for none
    TVerdict Seen = TVerdict::AlreadyTold;   // Fails
    std::string Name;
};

TEvent Fails(TErrorSource source, const std::string& message, TVerdict seen)
{
    const char* names[] = {"shown now", "shown later", "already told", "dropped"};
    return {TEvent::Fails, source, message, seen,
            (source == Command ? "a command" : "timer " + std::to_string(source)) + " fails with " + message + ": " +
                names[static_cast<int>(seen)]};
}
TEvent RunsThrough(TErrorSource timer)
{
    return {TEvent::RunsThrough, timer, {}, {}, "timer " + std::to_string(timer) + " runs through"};
}
TEvent BoxCloses(const std::string& next = {})
{
    return {TEvent::BoxCloses, Command, next, {}, "the box closes" + (next.empty() ? "" : ", then " + next + " shows")};
}
TEvent CannotShow() { return {TEvent::CannotShow, Command, {}, {}, "the box cannot be shown"}; }

void Play(const std::vector<TEvent>& story)
{
    TErrorBoxQueue boxes;
    for (size_t i = 0; i < story.size(); ++i) {
        const TEvent& event = story[i];
        SCOPED_TRACE("step " + std::to_string(i + 1) + ": " + event.Name);
        switch (event.Kind) {
        case TEvent::Fails:
            EXPECT_EQ(boxes.Failed(event.Source, event.Message), event.Seen);
            break;
        case TEvent::RunsThrough:
            boxes.RanThrough(event.Source);
            break;
        case TEvent::BoxCloses:
            EXPECT_EQ(boxes.Closed(), event.Message.empty() ? std::nullopt : std::optional<std::string>(event.Message));
            break;
        case TEvent::CannotShow:
            boxes.NotShown();
            EXPECT_FALSE(boxes.BoxStands());
            break;
        }
    }
}

TEST(WhenAnErrorBoxIsShown, AnErrorRaisedWhileABoxStandsIsShownWhenItClosesOneBoxAfterAnother)
{
    Play({
        Fails(Command, DateError, TVerdict::ShowNow),
        Fails(Delay, TimerError, TVerdict::ShowLater),   // a tick inside the box's message loop
        Fails(Command, WriteError, TVerdict::ShowLater),
        BoxCloses(TimerError),
        BoxCloses(WriteError),
        BoxCloses(),
        Fails(Command, DateError, TVerdict::ShowNow),   // and the program goes on
    });
}

TEST(WhenAnErrorBoxIsShown, AMessageStandingOrWaitingIsNotKeptTwice)
{
    Play({
        Fails(Command, DateError, TVerdict::ShowNow),
        Fails(Command, DateError, TVerdict::AlreadyTold),
        Fails(Command, WriteError, TVerdict::ShowLater),
        Fails(Command, WriteError, TVerdict::AlreadyTold),
        Fails(Countdown, WriteError, TVerdict::AlreadyTold),
        BoxCloses(WriteError),
        BoxCloses(),
    });
}

TEST(WhenAnErrorBoxIsShown, ATimerThatFailsTickAfterTickIsToldOncePerRunOfFailures)
{
    Play({
        Fails(Countdown, ClockError, TVerdict::ShowNow),
        Fails(Countdown, ClockError, TVerdict::AlreadyTold),   // inside the box
        BoxCloses(),
        Fails(Countdown, ClockError, TVerdict::AlreadyTold),   // after it: the run goes on
        RunsThrough(Countdown),                                // a tick without error ends it
        Fails(Countdown, ClockError, TVerdict::ShowNow),
        BoxCloses(),
        Fails(Countdown, TimerError, TVerdict::ShowNow),       // another message is another run
        BoxCloses(),
        Fails(Countdown, ClockError, TVerdict::ShowNow),
        BoxCloses(),
    });
}

TEST(WhenAnErrorBoxIsShown, TwoTimersFailingEachInItsOwnWayAreToldOnceEach)
{
    Play({
        Fails(Countdown, ClockError, TVerdict::ShowNow),
        Fails(Delay, TimerError, TVerdict::ShowLater),
        Fails(Countdown, ClockError, TVerdict::AlreadyTold),
        Fails(Delay, TimerError, TVerdict::AlreadyTold),
        BoxCloses(TimerError),
        Fails(Countdown, ClockError, TVerdict::AlreadyTold),
        BoxCloses(),
        Fails(Delay, TimerError, TVerdict::AlreadyTold),
        RunsThrough(Delay),   // one timer's run ends, not the other's
        Fails(Countdown, ClockError, TVerdict::AlreadyTold),
        Fails(Delay, TimerError, TVerdict::ShowNow),
    });
}

TEST(WhenAnErrorBoxIsShown, TheCreateHandlersCountdownAndTheFirstFailingTickAreOneFault)
{
    // Dismissed before the first tick, or the tick coming while the box stands: one box.
    Play({
        Fails(Command, ClockError, TVerdict::ShowNow),
        BoxCloses(),
        Fails(Countdown, ClockError, TVerdict::AlreadyTold),
        Fails(Countdown, ClockError, TVerdict::AlreadyTold),
        RunsThrough(Countdown),
        Fails(Countdown, ClockError, TVerdict::ShowNow),
    });
    Play({
        Fails(Command, ClockError, TVerdict::ShowNow),
        Fails(Countdown, ClockError, TVerdict::AlreadyTold),
        BoxCloses(),
        Fails(Countdown, ClockError, TVerdict::AlreadyTold),
    });
}

TEST(WhenAnErrorBoxIsShown, ACommandFailingAgainIsAFaultOfItsOwn)
{
    Play({
        Fails(Command, DateError, TVerdict::ShowNow),
        BoxCloses(),
        Fails(Command, DateError, TVerdict::ShowNow),
        BoxCloses(),
        // A tick between a command's failure and a tick that fails the same way parts them.
        Fails(Command, ClockError, TVerdict::ShowNow),
        BoxCloses(),
        RunsThrough(Delay),
        Fails(Countdown, ClockError, TVerdict::ShowNow),
        BoxCloses(),
        // A timer failing on: the command's failure with the same message is the user's own and shown.
        Fails(Command, ClockError, TVerdict::ShowNow),
        BoxCloses(),
        Fails(Countdown, ClockError, TVerdict::AlreadyTold),
    });
}

TEST(WhenAnErrorBoxIsShown, PastAHandfulOfMessagesWaitingANewOneIsDroppedAndATimerToldLater)
{
    std::vector<TEvent> story{Fails(Command, "error 0", TVerdict::ShowNow)};
    for (size_t i = 1; i <= TErrorBoxQueue::WaitingLimit; ++i)
        story.push_back(Fails(Command, "error " + std::to_string(i), TVerdict::ShowLater));
    story.push_back(Fails(Command, DateError, TVerdict::Dropped));
    story.push_back(Fails(Countdown, ClockError, TVerdict::Dropped));
    story.push_back(Fails(Countdown, ClockError, TVerdict::Dropped));
    for (size_t i = 1; i <= TErrorBoxQueue::WaitingLimit; ++i)
        story.push_back(BoxCloses("error " + std::to_string(i)));
    story.push_back(Fails(Countdown, ClockError, TVerdict::ShowLater));   // failing on: told now that there is room
    story.push_back(BoxCloses(ClockError));
    story.push_back(BoxCloses());
    Play(story);
}

TEST(WhenAnErrorBoxIsShown, ABoxThatCouldNotBeShownLeavesNoRunMarkedAsTold)
{
    Play({
        Fails(Countdown, ClockError, TVerdict::ShowNow),
        Fails(Delay, TimerError, TVerdict::ShowLater),
        CannotShow(),
        Fails(Countdown, ClockError, TVerdict::ShowNow),   // the next tick tries again
        Fails(Delay, TimerError, TVerdict::ShowLater),
        BoxCloses(TimerError),
        BoxCloses(),
    });
}

} // namespace
