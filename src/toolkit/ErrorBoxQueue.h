// Which errors the user sees in the error box, and when: the whole rule, from
// a failure handed over to the last box that waited for it. The box itself
// is shown by a callable the application object hands over; kept apart from
// any window so that its tests read like the rule.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>

// Where an error came from: an event handler run once (a command, a key,
// the create handler), or a timer by its id, which runs its handler tick
// after tick. Timer ids start at 1.
using TErrorSource = std::uintptr_t;
inline constexpr TErrorSource EventHandlerSource = 0;

class TErrorBoxQueue {
public:
    enum class TVerdict {
        ShowNow,       // no box stood: it was shown at once, then each that waited for it
        ShowLater,     // a box stands: this one waits until the boxes before it close
        AlreadyTold,   // a box standing or waiting, or the run of failures it continues, says it
        Dropped,       // the waiting list is full
        NotShown,      // no box stood, but its box could not be shown: what it would have told is not told
    };

    // Shows a modal box with this message and returns once it is closed:
    // true when the box was shown, false when it could not be (the system
    // refused it). May throw (memory running out while the text is built).
    using TShowBox = std::function<bool(const std::string& message)>;

    // A handful of distinct messages, more than a user reads one after another.
    static constexpr std::size_t WaitingLimit = 4;

    // An error with this message left a handler: shows its box through
    // `show`, keeps it for later, or drops it, as the rule says. Errors
    // raised while the box stands (inside `show`, from a timer ticking in the
    // box's message loop) come back here and wait; their boxes are shown
    // after it, one after another. A box that is not shown leaves no run
    // marked as told by it or by a box that waited for it, and no box
    // standing, while a run that a box shown before told stays told; an
    // exception from `show` leaves after that reset.
    TVerdict Failed(TErrorSource source, const std::string& message, const TShowBox& show);
    // A timer's tick ran without error: its run of failures ends.
    void RanThrough(TErrorSource source);
    // A timer is gone: so is its run.
    void Forget(TErrorSource source);

    bool BoxStands() const { return FStanding.has_value(); }
    std::size_t Waiting() const { return FWaiting.size(); }

private:
    // Each source's run: the message it last failed with, until it runs
    // through, and whether a box that was shown told it. A run not told yet
    // waits for the box standing or waiting with its message.
    struct TRun {
        std::string Message;
        bool Told = false;
    };

    // What the rule says of a failure now; changes nothing.
    TVerdict VerdictOn(TErrorSource source, const std::string& message) const;
    // The run that this failure continues, if any.
    const TRun* RunContinued(TErrorSource source, const std::string& message) const;
    bool IsStandingOrWaiting(const std::string& message) const;
    // Shows the standing box and every box that waits behind it.
    TVerdict ShowStandingAndWaiting(const TShowBox& show);
    // The standing box was shown and has closed: its runs are told, and the
    // next box waiting, if any, stands.
    void Closed();
    // A box could not be shown: none stands or waits, and the runs that one
    // of them would have told are forgotten; a run that a box shown before
    // told stays told.
    void Reset();

    std::optional<std::string> FStanding;   // the message of the box open now
    std::deque<std::string> FWaiting;       // messages for the boxes after it, in order
    // The event handlers' entry lasts until the next tick.
    std::map<TErrorSource, TRun> FRuns;
};
