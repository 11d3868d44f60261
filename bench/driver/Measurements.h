// One start of one exe under measurement, watched from outside the way a
// user's system sees it, through the end-to-end tests' harness. The limits
// on waiting and the fresh settings are the soak's too.
#pragma once

#include <windows.h>

#include <chrono>
#include <optional>
#include <string>

#include "RepaintProbe.h"
#include "TestFolder.h"

inline constexpr std::chrono::milliseconds StartLimit{60000};
inline constexpr std::chrono::milliseconds CloseLimit{10000};

// Each start a first start: the settings file that the last close wrote
// beside the copy goes.
void UseDefaultSettings(const vt::e2e::TTestFolder& folder);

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

struct TIdleFigures
{
    double WorkingSetKiB = 0;
    std::optional<double> WakeUpsPerSecond;   // only where the host is visible
    std::optional<TRepaintFinding> LabelRepaint, CaptionRepaint;
};

struct TIdlePlan
{
    std::chrono::milliseconds Settle{2000};
    std::chrono::milliseconds Idle{10000};
    std::chrono::milliseconds RepaintWait{2500};
    bool ProbeRepaints = false;
};

// Started, timed until its window shows, closed at once: the milliseconds.
double MeasureStartup(const TContender& contender);
// Started and left alone: what it holds once idle and what it does then.
TIdleFigures MeasureIdle(const TContender& contender, const TIdlePlan& plan);
