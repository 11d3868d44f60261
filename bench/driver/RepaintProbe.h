// Whether a window repaints a spot while the program runs on its own, seen
// from outside: the driver paints a marker into the window's pixels without
// invalidating anything, so only the program's own painting can remove it.
// A forced redraw afterwards shows that a repaint does remove it; without
// that the probe proves nothing and says so.
#pragma once

#include <windows.h>

#include <chrono>

struct TRepaintFinding
{
    bool Measurable = false;       // the marker could be painted, seen and redrawn away
    bool KeptWhileIdle = false;    // nothing repainted it during the wait
};

enum class TSpot {
    CentreControl,  // the centre of the control at the centre of the client area
    Caption         // the centre of the caption bar
};

TRepaintFinding ProbeRepaint(HWND topLevel, TSpot spot, std::chrono::milliseconds idle);
