// The host side of a process when the driver runs under Wine on Linux: Wine
// maps the host's root folder to drive Z:, so the kernel's own counters in
// /proc are plain files to us. On Windows there is no such folder, and the
// figure is left out.
#pragma once

#include <chrono>
#include <optional>
#include <string>

// How often a second the process (the host process whose command line
// names this Windows exe path) woke up over the span, counted from the
// scheduler's timeslices; nothing where the host is not visible.
std::optional<double> WakeUpsPerSecond(const std::wstring& exePath, std::chrono::milliseconds span);
