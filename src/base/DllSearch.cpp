#include "DllSearch.h"

#include <windows.h>

void RestrictDllSearchToSystem32()
{
    // Looked up, not imported: an import that an unupdated Windows 7 lacks
    // would keep the exe from starting there at all. kernel32 is always loaded.
    using SetDefaultDllDirectoriesFn = BOOL(WINAPI*)(DWORD);
    const HMODULE kernel32 = GetModuleHandleW(L"kernel32.dll");
    const auto setDefaultDllDirectories = kernel32
        ? reinterpret_cast<SetDefaultDllDirectoriesFn>(
              reinterpret_cast<void*>(GetProcAddress(kernel32, "SetDefaultDllDirectories")))
        : nullptr;
    // It fails only for flags it does not know, and it knows this one
    // wherever it exists: there is no failure left to handle.
    if (setDefaultDllDirectories)
        setDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
}
