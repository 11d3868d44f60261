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
//  5. A box that could not be shown told nothing: the runs it and the boxes
//     waiting behind it would have told are not taken as told, so the next
//     failure tries again. A run that a box shown before told stays told,
//     whichever source's box with the same message could not be shown.
TErrorBoxQueue::TVerdict TErrorBoxQueue::VerdictOn(TErrorSource source, const std::string& message) const
{
    if (RunContinued(source, message) != nullptr || IsStandingOrWaiting(message))
        return TVerdict::AlreadyTold;
    if (!FStanding)
        return TVerdict::ShowNow;
    if (FWaiting.size() < WaitingLimit)
        return TVerdict::ShowLater;
    return TVerdict::Dropped;
}

TErrorBoxQueue::TVerdict TErrorBoxQueue::Failed(TErrorSource source, const std::string& message, const TShowBox& show)
{
    const TVerdict verdict = VerdictOn(source, message);
    // A run goes on as told as it was; a new one waits for its box.
    const TRun* continued = RunContinued(source, message);
    const bool told = continued != nullptr && continued->Told;
    // A tick takes the event handlers' run over (rule 1) or ends it.
    if (source != EventHandlerSource)
        FRuns.erase(EventHandlerSource);
    if (verdict == TVerdict::Dropped) {
        FRuns.erase(source);   // its run is not started either (rule 4)
        return verdict;
    }
    // Each step that may run out of memory comes before the one that would
    // leave a run marked, or a box standing, for nothing.
    TRun run{message, told};
    if (verdict == TVerdict::ShowNow) {
        std::string standing = message;
        FRuns[source] = std::move(run);
        FStanding = std::move(standing);
        return ShowStandingAndWaiting(show);
    }
    if (verdict == TVerdict::ShowLater)
        FWaiting.push_back(message);
    FRuns[source] = std::move(run);
    return verdict;
}

const TErrorBoxQueue::TRun* TErrorBoxQueue::RunContinued(TErrorSource source, const std::string& message) const
{
    if (source == EventHandlerSource)
        return nullptr;   // a command run again is a fault of its own
    // The first tick after an event handler's failure takes its run over.
    for (const TErrorSource runner : {source, EventHandlerSource})
        if (const auto run = FRuns.find(runner); run != FRuns.end() && run->second.Message == message)
            return &run->second;
    return nullptr;
}

bool TErrorBoxQueue::IsStandingOrWaiting(const std::string& message) const
{
    return FStanding == message || std::find(FWaiting.begin(), FWaiting.end(), message) != FWaiting.end();
}

TErrorBoxQueue::TVerdict TErrorBoxQueue::ShowStandingAndWaiting(const TShowBox& show)
{
    bool firstShown = false;
    try {
        // While a box stands, errors raised in its message loop come back
        // through Failed() and wait behind it; none of them reaches here.
        while (FStanding) {
            if (!show(*FStanding)) {
                Reset();
                break;
            }
            firstShown = true;
            Closed();
        }
    } catch (...) {
        Reset();
        throw;
    }
    return firstShown ? TVerdict::ShowNow : TVerdict::NotShown;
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

void TErrorBoxQueue::Closed()
{
    for (auto& entry : FRuns)
        if (entry.second.Message == *FStanding)
            entry.second.Told = true;
    FStanding.reset();
    if (FWaiting.empty())
        return;
    FStanding = std::move(FWaiting.front());
    FWaiting.pop_front();
}

void TErrorBoxQueue::Reset()
{
    // Every run not told yet waits for the box standing or one waiting.
    std::erase_if(FRuns, [](const auto& entry) { return !entry.second.Told; });
    FStanding.reset();
    FWaiting.clear();
}
