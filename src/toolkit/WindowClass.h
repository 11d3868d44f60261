// Registers one of our window classes once per process.
#pragma once

#include <windows.h>

void RegisterWindowClass(const wchar_t* name, WNDPROC procedure, UINT style = 0,
                         HBRUSH background = nullptr, HICON icon = nullptr);
