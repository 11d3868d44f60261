// The system's names for a path at any length: the running exe's own name,
// and the long and short (8.3) forms of a path that exists.
#pragma once

#include <cstddef>
#include <string>

// The running exe's full path as the system reports it. The buffer starts
// at firstCapacity characters and grows until the whole name fits.
std::wstring ModuleFileName(std::size_t firstCapacity = 260);

// The path with every 8.3 alias in it replaced by the real name; the path
// unchanged when the system cannot expand it (it does not exist, say).
std::wstring LongPathName(const std::wstring& path);

// The path in its short (8.3) form; the path unchanged when the system
// cannot give one (it does not exist, or the volume keeps no short names).
std::wstring ShortPathName(const std::wstring& path);
