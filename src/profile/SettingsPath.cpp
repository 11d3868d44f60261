#include "SettingsPath.h"

#include "PathNames.h"

std::wstring SettingsPathFor(std::wstring_view exePath)
{
    std::wstring path(exePath);
    const auto last = path.find_last_of(L".\\:");
    if (last != std::wstring::npos && path[last] == L'.')
        path.resize(last);
    return path + L".ini";
}

std::wstring SettingsFilePath()
{
    // A launcher may start the exe by its 8.3 alias (VELMOT~1.EXE); the
    // settings belong to the exe's real name all the same. The system's
    // aliases all hold a "~": a path without one is spared the expansion,
    // which reads every folder along the path.
    const std::wstring exePath = ModuleFileName();
    return SettingsPathFor(exePath.find(L'~') == std::wstring::npos ? exePath : LongPathName(exePath));
}
