// Ownership of Windows handles written into their types.
#pragma once

#include <windows.h>

#include <utility>

// Gives each Windows handle one owner that releases it exactly when the owner goes or takes
// another handle. The release function is part of the type, so an object holds nothing but the
// handle, and null stands for holding none. Ownership moves but is not copied; Detach() gives it
// up without a release.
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
        // The source is emptied before the old handle is released, so moving an object onto itself
        // keeps its handle: Reset() then finds null here and just stores the value back.
        Reset(std::exchange(other.FHandle, nullptr));
        return *this;
    }
    ~TScopedHandle() { Reset(); }

    THandle Get() const { return FHandle; }
    explicit operator bool() const { return FHandle != nullptr; }
    void Reset(THandle handle = nullptr)
    {
        // The old handle is released before the new one is stored, so the one already held must
        // not be passed in.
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

// The same ownership for GDI objects, which DeleteObject frees whatever their kind, so the type
// names no release function.
template <class TGdi>
class TGdiHandle {
public:
    TGdiHandle() = default;
    explicit TGdiHandle(TGdi object) : FObject(object) {}
    TGdiHandle(const TGdiHandle&) = delete;
    TGdiHandle& operator=(const TGdiHandle&) = delete;
    TGdiHandle(TGdiHandle&& other) noexcept : FObject(std::exchange(other.FObject, nullptr)) {}
    TGdiHandle& operator=(TGdiHandle&& other) noexcept
    {
        Reset(std::exchange(other.FObject, nullptr));
        return *this;
    }
    ~TGdiHandle() { Reset(); }

    TGdi Get() const { return FObject; }
    void Reset(TGdi object = nullptr)
    {
        if (FObject)
            DeleteObject(FObject);
        FObject = object;
    }

private:
    TGdi FObject = nullptr;
};

using TFontHandle = TGdiHandle<HFONT>;
using TBrushHandle = TGdiHandle<HBRUSH>;
