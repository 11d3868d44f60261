// When an error box is shown: one box at a time, one box for one fault, and
// no error lost. Each table is a story of failures, ticks and boxes closing,
// with what the user sees at each step.
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "toolkit/ErrorBoxQueue.h"

// A verdict prints by its name in a failure.
static const char* const VerdictNames[] = {"shown now", "shown later", "already told", "dropped", "not shown"};
static void PrintTo(TErrorBoxQueue::TVerdict verdict, std::ostream* out)
{
    *out << VerdictNames[static_cast<int>(verdict)];
}

namespace {

using TVerdict = TErrorBoxQueue::TVerdict;

constexpr TErrorSource Countdown = 1;   // a timer
constexpr TErrorSource Delay = 2;       // another timer
constexpr TErrorSource Command = EventHandlerSource;

const std::string ClockError = "日付に変換できない値が渡されました";
const std::string DateError = "'99/02/30' は日付ではありません";
const std::string WriteError = "C:\\x.ini に書き込めません";
const std::string TimerError = "タイマーを取得できません";

// How a box may fail to be shown.
enum class TNotShown {
    Refused,     // the system refused it: MessageBoxW returned 0
    TextFails,   // memory ran out while its text was built: an exception
};

// One thing that happens, and what the user sees then.
struct TEvent {
    enum TKind { Fails, RunsThrough, BoxCloses, CannotShow };
    TKind Kind;
    TErrorSource Source = Command;
    std::string Message;               // Fails: the error's; BoxCloses: the next box's, empty for none
    TVerdict Seen = TVerdict::AlreadyTold;   // Fails
    TNotShown How = TNotShown::Refused;      // CannotShow
    std::string Name;
};

TEvent Fails(TErrorSource source, const std::string& message, TVerdict seen)
{
    return {TEvent::Fails, source, message, seen, {},
            (source == Command ? "a command" : "timer " + std::to_string(source)) + " fails with " + message + ": " +
                VerdictNames[static_cast<int>(seen)]};
}
TEvent RunsThrough(TErrorSource timer)
{
    return {TEvent::RunsThrough, timer, {}, {}, {}, "timer " + std::to_string(timer) + " runs through"};
}
TEvent BoxCloses(const std::string& next = {})
{
    return {TEvent::BoxCloses, Command, next, {}, {},
            "the box closes" + (next.empty() ? "" : ", then " + next + " shows")};
}
TEvent CannotShow(TNotShown how)
{
    return {TEvent::CannotShow, Command, {}, {}, how,
            how == TNotShown::Refused ? "the system refuses the box" : "memory runs out while the box's text is built"};
}

// Plays a story on the queue. The box is a fake that stands for as long as
// the story's events go on inside it: the failures and ticks that come while
// it stands come from inside the queue's call to show it, as a real box's
// message loop would run them.
class TStory {
public:
    explicit TStory(const std::vector<TEvent>& events) : FEvents(events) {}

    void Play()
    {
        PlayOn(false);
        EXPECT_FALSE(FBoxes.BoxStands());
    }

private:
    enum class TBoxEnd { Closed, Refused, Throws, StoryOver };

    // Plays the events from the next one on; inside a box, until the event
    // that ends it.
    TBoxEnd PlayOn(bool inBox)
    {
        while (FNext < FEvents.size()) {
            const size_t step = FNext++;
            const TEvent& event = FEvents[step];
            SCOPED_TRACE("step " + std::to_string(step + 1) + ": " + event.Name);
            switch (event.Kind) {
            case TEvent::Fails:
                PlayFailure(event, inBox);
                break;
            case TEvent::RunsThrough:
                FBoxes.RanThrough(event.Source);
                break;
            case TEvent::BoxCloses:
                if (!inBox) {
                    ADD_FAILURE() << "no box stands to close";
                    break;
                }
                FNextBox = event.Message.empty() ? std::nullopt : std::optional<std::string>(event.Message);
                return TBoxEnd::Closed;
            case TEvent::CannotShow:
                if (!inBox) {
                    ADD_FAILURE() << "no box is being shown";
                    break;
                }
                return event.How == TNotShown::Refused ? TBoxEnd::Refused : TBoxEnd::Throws;
            }
        }
        return TBoxEnd::StoryOver;
    }

    void PlayFailure(const TEvent& event, bool inBox)
    {
        if (event.Seen == TVerdict::ShowNow || event.Seen == TVerdict::NotShown)
            FNextBox = event.Message;
        try {
            const TVerdict seen = FBoxes.Failed(event.Source, event.Message,
                                                [this](const std::string& message) { return Show(message); });
            EXPECT_FALSE(FThrew) << "the error while the box was shown did not leave";
            EXPECT_EQ(seen, event.Seen);
        } catch (const std::bad_alloc&) {
            // It leaves for the boundary, which swallows it: there is no verdict then.
            EXPECT_TRUE(FThrew) << "an error that the fake box did not throw";
        }
        FThrew = false;
        EXPECT_FALSE(FNextBox.has_value()) << "the story shows " << FNextBox.value_or("") << ", the queue did not";
        if (!inBox) {
            EXPECT_FALSE(FBoxes.BoxStands()) << "every box shown has closed or was not shown";
            EXPECT_EQ(FBoxes.Waiting(), 0u);
        }
    }

    bool Show(const std::string& message)
    {
        if (FNextBox != message) {
            ADD_FAILURE() << "a box shows " << message << ", not what the story shows next: "
                          << FNextBox.value_or("no box");
            return true;
        }
        FNextBox.reset();
        EXPECT_TRUE(FBoxes.BoxStands());
        switch (PlayOn(true)) {
        case TBoxEnd::Refused:
            return false;
        case TBoxEnd::Throws:
            FThrew = true;
            throw std::bad_alloc();
        case TBoxEnd::Closed:
        case TBoxEnd::StoryOver:
            break;
        }
        return true;
    }

    const std::vector<TEvent>& FEvents;
    size_t FNext = 0;
    TErrorBoxQueue FBoxes;
    std::optional<std::string> FNextBox;   // the message of the box the story shows next
    bool FThrew = false;                   // the fake box threw, and the error is on its way out
};

void Play(const std::vector<TEvent>& story)
{
    TStory(story).Play();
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

// Each story below is told for both ways a box can fail to be shown.
constexpr TNotShown WaysNotShown[] = {TNotShown::Refused, TNotShown::TextFails};

std::string NameOf(TNotShown how)
{
    return how == TNotShown::Refused ? "refused by the system" : "its text not built";
}

void PlayEachWayNotShown(const std::function<std::vector<TEvent>(TNotShown how)>& story)
{
    for (const TNotShown how : WaysNotShown) {
        SCOPED_TRACE(NameOf(how));
        Play(story(how));
    }
}

TEST(WhenAnErrorBoxIsShown, ABoxThatCouldNotBeShownIsNotToldAndTheNextFailureTriesAgain)
{
    PlayEachWayNotShown([](TNotShown how) -> std::vector<TEvent> {
        return {
            Fails(Countdown, ClockError, TVerdict::NotShown),
            CannotShow(how),
            Fails(Countdown, ClockError, TVerdict::ShowNow),   // the next tick tries again
            BoxCloses(),
            Fails(Countdown, ClockError, TVerdict::AlreadyTold),   // once told, the run goes on quietly
        };
    });
    // An event handler's failure not told is no run for the next tick to continue.
    PlayEachWayNotShown([](TNotShown how) -> std::vector<TEvent> {
        return {
            Fails(Command, ClockError, TVerdict::NotShown),
            CannotShow(how),
            Fails(Countdown, ClockError, TVerdict::ShowNow),
            BoxCloses(),
        };
    });
}

TEST(WhenAnErrorBoxIsShown, ABoxThatCouldNotBeShownLeavesNoRunMarkedAsToldByTheBoxesWaitingForIt)
{
    PlayEachWayNotShown([](TNotShown how) -> std::vector<TEvent> {
        return {
            Fails(Countdown, ClockError, TVerdict::NotShown),
            Fails(Delay, TimerError, TVerdict::ShowLater),
            CannotShow(how),
            Fails(Countdown, ClockError, TVerdict::ShowNow),   // the next tick tries again
            Fails(Delay, TimerError, TVerdict::ShowLater),
            BoxCloses(TimerError),
            BoxCloses(),
        };
    });
}

TEST(WhenAnErrorBoxIsShown, ABoxThatWaitedAndCouldNotBeShownLeavesTheBoxesShownBeforeItTold)
{
    PlayEachWayNotShown([](TNotShown how) -> std::vector<TEvent> {
        return {
            Fails(Countdown, ClockError, TVerdict::ShowNow),
            Fails(Delay, TimerError, TVerdict::ShowLater),
            Fails(Command, WriteError, TVerdict::ShowLater),
            BoxCloses(TimerError),
            CannotShow(how),   // the write error's box is never tried
            Fails(Countdown, ClockError, TVerdict::AlreadyTold),
            Fails(Delay, TimerError, TVerdict::ShowNow),
            BoxCloses(),
        };
    });
}

TEST(WhenAnErrorBoxIsShown, ARunThatAShownBoxToldStaysToldWhenAnotherBoxWithItsMessageCannotBeShown)
{
    // Another timer, or the user's own command, fails the way the countdown
    // does after its box was shown; the countdown's next tick comes while the
    // system still has the new box, or after it refused it.
    for (const TErrorSource other : {Delay, Command}) {
        for (const bool tickWhileTheBoxIsTried : {false, true}) {
            SCOPED_TRACE((other == Command ? "a command" : "another timer") +
                         std::string(tickWhileTheBoxIsTried ? ", a tick while its box is tried" : ""));
            PlayEachWayNotShown([&](TNotShown how) {
                std::vector<TEvent> story{
                    Fails(Countdown, ClockError, TVerdict::ShowNow),
                    BoxCloses(),
                    Fails(other, ClockError, TVerdict::NotShown),
                };
                if (tickWhileTheBoxIsTried)
                    story.push_back(Fails(Countdown, ClockError, TVerdict::AlreadyTold));
                story.insert(story.end(), {
                    CannotShow(how),
                    Fails(Countdown, ClockError, TVerdict::AlreadyTold),   // one fault, one box
                    Fails(other, ClockError, TVerdict::ShowNow),           // the one not told tries again
                    BoxCloses(),
                    Fails(Countdown, ClockError, TVerdict::AlreadyTold),
                });
                return story;
            });
        }
    }
}

} // namespace
