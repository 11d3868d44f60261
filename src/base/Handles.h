// Ownership of Windows handles written into their types.
#pragma once

#include <windows.h>

#include <utility>

template <class THandle, BOOL(WINAPI* Release)(THandle)>
class TScopedHandle {
public:
    TScopedHandle() = default;
    explicit TScopedHandle(THandle handle) : FHandle(handle) {}
    TScopedHandle(const TScopedHandle&) = delete;
    TScopedHandle& operator=(const TScopedHandle&) = delete;
    TScopedHandle(TScopedHandle&& other) noexcept : FHandle(std::exchange(other.FHandle, nullptr)) {}
    TScopedHandle& operator=(TScopedHandle&& other) noexcept
    {
        Reset(std::exchange(other.FHandle, nullptr));
        return *this;
    }
    ~TScopedHandle() { Reset(); }

    THandle Get() const { return FHandle; }
    explicit operator bool() const { return FHandle != nullptr; }
    void Reset(THandle handle = nullptr)
    {
        if (FHandle)
            Release(FHandle);
        FHandle = handle;
    }
    // For a handle that Windows destroyed on its own (a child window whose
    // parent went first): forget it without releasing it.
    THandle Detach() { return std::exchange(FHandle, nullptr); }

private:
    THandle FHandle = nullptr;
};

using TWindowHandle = TScopedHandle<HWND, DestroyWindow>;
using TMenuHandle = TScopedHandle<HMENU, DestroyMenu>;
using TIconHandle = TScopedHandle<HICON, DestroyIcon>;

inline BOOL WINAPI DeleteFontObject(HFONT font) { return DeleteObject(font); }
inline BOOL WINAPI DeleteBrushObject(HBRUSH brush) { return DeleteObject(brush); }

using TFontHandle = TScopedHandle<HFONT, DeleteFontObject>;
using TBrushHandle = TScopedHandle<HBRUSH, DeleteBrushObject>;
