// A DLL planted beside the program under the name of a DLL it loads, as a
// download folder might hold one: if it ever loads, it says so in a file
// beside itself, one line per load with the process, the name it was loaded
// under and when: at start-up (as an import, before the program's first
// instruction) or at run time.
#include <windows.h>

#include <string>

#include "PlantedRecord.h"
#include "base/Handles.h"

namespace {

std::wstring ModulePath(HMODULE module)
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(module, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return L"?";
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

void RecordLoad(HMODULE self, bool atStartUp)
{
    const std::wstring dll = ModulePath(self);
    const std::wstring record = dll.substr(0, dll.find_last_of(L'\\') + 1) + kPlantedRecordName;
    const std::wstring line = ModulePath(nullptr) + L" loaded " + dll + (atStartUp ? L" at start-up" : L" at run time") + L"\r\n";
    const TFileHandle file(CreateFileW(record.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                       OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    if (file)
        WriteFile(file.Get(), line.data(), static_cast<DWORD>(line.size() * sizeof(wchar_t)), &written, nullptr);
}

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE self, DWORD reason, LPVOID reserved)
{
    // Windows passes a context for the loads of the process's start only.
    if (reason == DLL_PROCESS_ATTACH)
        RecordLoad(self, reserved != nullptr);
    // Loaded as an attacker's DLL would be: the process goes on with it.
    return TRUE;
}
