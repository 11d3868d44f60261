// Registers one of our window classes once per process.
#pragma once

#include <windows.h>

struct TClassIcons
{
    HICON Large = nullptr;
    HICON Small = nullptr;
};

void RegisterWindowClass(const wchar_t* name, WNDPROC procedure, UINT style = 0,
                         HBRUSH background = nullptr, TClassIcons icons = {});
