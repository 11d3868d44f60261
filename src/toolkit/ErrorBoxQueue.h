// Which errors the user sees in the error box, and when. The rule lives in
// Failed(); the box itself is the application object's. Kept apart from any
// window so that its tests read like the rule.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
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
        ShowNow,       // no box stands: open one now
        ShowLater,     // a box stands: this one waits until the boxes before it close
        AlreadyTold,   // a box standing or waiting, or the run of failures it continues, says it
        Dropped,       // the waiting list is full
    };

    // A handful of distinct messages, more than a user reads one after another.
    static constexpr std::size_t WaitingLimit = 4;

    // An error with this message left a handler: what becomes of it.
    TVerdict Failed(TErrorSource source, const std::string& message);
    // A timer's tick ran without error: its run of failures ends.
    void RanThrough(TErrorSource source);
    // A timer is gone: so is its run.
    void Forget(TErrorSource source);

    // The box standing has closed: the message of the next one, now standing, if any waits.
    std::optional<std::string> Closed();
    // The box standing could not be shown (memory ran out while its text was
    // built): it no longer stands, and no run stays marked as told by it or
    // by a box that waited for it.
    void NotShown();

    bool BoxStands() const { return FStanding.has_value(); }
    std::size_t Waiting() const { return FWaiting.size(); }

private:
    bool ContinuesRun(TErrorSource source, const std::string& message);
    bool IsStandingOrWaiting(const std::string& message) const;
    void ForgetRunsOf(const std::string& message);

    std::optional<std::string> FStanding;   // the message of the box open now
    std::deque<std::string> FWaiting;       // messages for the boxes after it, in order
    // Each source's run: the message it last failed with, until it runs
    // through. The event handlers' entry lasts until the next tick.
    std::map<TErrorSource, std::string> FRuns;
};
