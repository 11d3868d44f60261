// The host side of a process when the driver runs under Wine on Linux: Wine
// maps the host's root folder to drive Z:, so the kernel's own counters in
// /proc are plain files to us. On Windows there is no such folder and
// Find returns nothing; the figures that need it are then left out.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct TSchedulerCounters
{
    std::uint64_t RunTimeNs = 0;   // time spent on a CPU
    std::uint64_t Timeslices = 0;  // how often a thread was put on a CPU
};

class THostProcess
{
public:
    // The host process whose command line names this Windows exe path.
    static std::optional<THostProcess> Find(const std::wstring& exePath);

    // Summed over the threads that the process has at the time of the call.
    TSchedulerCounters Counters() const;
    unsigned long Id() const { return FId; }

private:
    explicit THostProcess(unsigned long id);
    unsigned long FId;
    std::vector<std::wstring> FTaskStatFiles;
};

// Counts wake-ups from the scheduler's timeslice count: a sample that finds
// new timeslices after one that found none starts a wake-up. One wake-up of
// a Wine thread takes several round trips to wineserver, each a timeslice
// of its own, but they follow each other within a millisecond; sampling
// every few milliseconds folds them into the one wake-up they belong to.
class TWakeupCounter
{
public:
    void Sample(std::uint64_t timeslices);
    int WakeUps() const { return FWakeUps; }

private:
    std::optional<std::uint64_t> FLast;
    bool FWasBusy = false;
    int FWakeUps = 0;
};
