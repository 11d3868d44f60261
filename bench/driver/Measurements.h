// One start of one exe under measurement, watched from outside the way a
// user's system sees it, through the end-to-end tests' harness. The limits
// on waiting are the soak's too.
#pragma once

#include <windows.h>

#include <chrono>
#include <string>
#include <vector>

#include "TestFolder.h"

inline constexpr std::chrono::milliseconds StartLimit{60000};
inline constexpr std::chrono::milliseconds CloseLimit{10000};

struct TMemory
{
    double WorkingSetKiB = 0;
    double PrivateKiB = 0;
};
TMemory MemoryOf(DWORD processId);

// One of the three exes: a copy in a folder of its own (the harness names
// every copy VelmoTarvin.exe; the folder tells them apart), and the class
// of the window that shows it started.
struct TContender
{
    std::string Name;
    vt::e2e::TTestFolder Folder;
    std::wstring WindowClass;
};

struct TRepaintCount
{
    int Probed = 0;      // runs in which the probe could tell
    int Repainted = 0;
};

// What the runs of one exe gave, in turn order: the i-th figures of the
// three exes were taken one right after the other.
struct TSeries
{
    std::vector<double> StartupMs;
    std::vector<double> WorkingSetKiB;
    std::vector<double> WakeUpsPerSecond;   // empty where the host is not visible
    TRepaintCount LabelRepaints, CaptionRepaints;
};

// Started, timed until its window shows, closed at once: the milliseconds.
double MeasureStartup(const TContender& contender);
// Started and left alone for the idle span: what it holds once idle and
// how often it wakes up; with probeRepaints, whether a same-text tick
// repaints the label or the caption.
void MeasureIdle(const TContender& contender, std::chrono::milliseconds idle, bool probeRepaints, TSeries& series);
