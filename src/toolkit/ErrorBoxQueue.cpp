#include "ErrorBoxQueue.h"

#include <algorithm>
#include <utility>

// When is a box shown. One box at a time, one box for one fault, and no
// error lost:
//  1. A failure that continues a run is not shown again. A run is one fault
//     failing again and again with the same message: a timer's ticks until
//     one runs through, and an event handler's failure followed by the next
//     tick failing the same way (the create handler counts down, then the
//     countdown's first tick fails as it did).
//  2. A message that a box shows now, or that waits for one, is not kept twice.
//  3. Otherwise it is shown: at once when no box stands, or else when the
//     boxes before it have closed, one after another.
//  4. Past WaitingLimit different messages waiting, a new one is dropped.
//     Its run is not started either, so a timer that fails on is reported
//     at a tick after the list has room again; an event handler's error is
//     lost, after a handful of others that the user has yet to read.
TErrorBoxQueue::TVerdict TErrorBoxQueue::Failed(TErrorSource source, const std::string& message)
{
    // Each step that may run out of memory comes before the one that would
    // leave a run marked, or a box standing, for nothing.
    if (ContinuesRun(source, message) || IsStandingOrWaiting(message)) {
        FRuns[source] = message;
        return TVerdict::AlreadyTold;
    }
    if (!FStanding) {
        std::string standing = message;
        FRuns[source] = message;
        FStanding = std::move(standing);
        return TVerdict::ShowNow;
    }
    if (FWaiting.size() < WaitingLimit) {
        FWaiting.push_back(message);
        FRuns[source] = message;
        return TVerdict::ShowLater;
    }
    FRuns.erase(source);
    return TVerdict::Dropped;
}

bool TErrorBoxQueue::ContinuesRun(TErrorSource source, const std::string& message)
{
    if (source == EventHandlerSource)
        return false;   // a command run again is a fault of its own
    // The first tick after an event handler's failure takes its run over.
    const auto handlerRun = FRuns.extract(EventHandlerSource);
    const auto own = FRuns.find(source);
    return (own != FRuns.end() && own->second == message) || (handlerRun && handlerRun.mapped() == message);
}

bool TErrorBoxQueue::IsStandingOrWaiting(const std::string& message) const
{
    return FStanding == message || std::find(FWaiting.begin(), FWaiting.end(), message) != FWaiting.end();
}

void TErrorBoxQueue::RanThrough(TErrorSource source)
{
    FRuns.erase(source);
    FRuns.erase(EventHandlerSource);
}

void TErrorBoxQueue::Forget(TErrorSource source)
{
    FRuns.erase(source);
}

std::optional<std::string> TErrorBoxQueue::Closed()
{
    FStanding.reset();
    if (FWaiting.empty())
        return std::nullopt;
    FStanding = std::move(FWaiting.front());
    FWaiting.pop_front();
    return FStanding;
}

void TErrorBoxQueue::NotShown()
{
    if (FStanding)
        ForgetRunsOf(*FStanding);
    for (const std::string& message : FWaiting)
        ForgetRunsOf(message);
    FStanding.reset();
    FWaiting.clear();
}

void TErrorBoxQueue::ForgetRunsOf(const std::string& message)
{
    std::erase_if(FRuns, [&](const auto& run) { return run.second == message; });
}
