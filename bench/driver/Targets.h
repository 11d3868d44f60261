// Every limit that a benchmark figure is held to, in one table. The two
// yardsticks: the bare window (a window and a message loop, the floor) and
// the raw window (the program's own windows in plain Win32, so that the
// program's ratio against it is the price of the class library alone).
#pragma once

struct TTargets
{
    // Start-up to the window shown, as a ratio of neighbouring runs.
    double StartupOverBare = 1.15;
    double StartupOverRaw = 1.03;
    // Working set once idle, as a ratio of neighbouring runs.
    double WorkingSetOverBare = 1.10;
    double WorkingSetOverRaw = 1.02;
    // The countdown's tick: one wake-up a second more than the bare window.
    double WakeUpsAboveBare = 1.0;
    // A tick that writes the text already shown repaints neither the label
    // nor the caption: the runs in which one did.
    int SameTextTickRepaints = 0;
    // The release build that users get.
    double I686ExeSizeKiB = 400;

    // The soak: how much each count may grow from before the long run to
    // after it. A leak of one object per action would grow it by a thousand
    // at least; these allow for what the system caches on the way.
    double SoakGdiObjects = 4;
    double SoakUserObjects = 4;
    double SoakKernelHandles = 8;
    double SoakWindows = 0;   // every error box gone again
    double SoakPrivateKiB = 256;
};

inline constexpr TTargets Targets;
