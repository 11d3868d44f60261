/*
 * Converts paths between Unix and Windows form by swapping slashes and adding or dropping Z:.
 */
#include "HostPath.h"

#include <algorithm>
#include <cwctype>

#include "base/WideText.h"

namespace vt::e2e {

std::wstring HostToWindowsPath(std::string_view path)
{
    std::wstring wide = Widen(path);
    std::replace(wide.begin(), wide.end(), L'/', L'\\');
    if (!wide.empty() && wide.front() == L'\\')
        wide.insert(0, L"Z:");
    return wide;
}

std::string WindowsToHostPath(std::wstring_view path)
{
    std::wstring wide(path);
    std::replace(wide.begin(), wide.end(), L'\\', L'/');
    // Either case of the letter counts; another drive keeps its prefix, so C:\x becomes C:/x.
    if (wide.size() >= 2 && std::towupper(wide[0]) == L'Z' && wide[1] == L':')
        wide.erase(0, 2);
    return Narrow(wide);
}

}  // namespace vt::e2e
