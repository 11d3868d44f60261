// Ownership of Windows handles written into their types: one template for
// the whole tree, given the function that releases the handle and the
// value that stands for "no handle".
#pragma once

#include <windows.h>

#include <utility>

// Most functions hand back a null handle on failure; the file functions
// (CreateFileW, FindFirstFileW) hand back INVALID_HANDLE_VALUE instead.
template <class THandle>
constexpr THandle NullHandle()
{
    return nullptr;
}
inline HANDLE InvalidHandleValue()
{
    return INVALID_HANDLE_VALUE;
}

template <class THandle, BOOL(WINAPI* Release)(THandle), THandle (*Invalid)() = NullHandle<THandle>>
class TScopedHandle {
public:
    TScopedHandle() = default;
    explicit TScopedHandle(THandle handle) : FHandle(handle) {}
    TScopedHandle(const TScopedHandle&) = delete;
    TScopedHandle& operator=(const TScopedHandle&) = delete;
    TScopedHandle(TScopedHandle&& other) noexcept : FHandle(std::exchange(other.FHandle, Invalid())) {}
    TScopedHandle& operator=(TScopedHandle&& other) noexcept
    {
        Reset(std::exchange(other.FHandle, Invalid()));
        return *this;
    }
    ~TScopedHandle() { Reset(); }

    THandle Get() const { return FHandle; }
    explicit operator bool() const { return FHandle != Invalid(); }
    void Reset(THandle handle = Invalid())
    {
        if (FHandle != Invalid())
            Release(FHandle);
        FHandle = handle;
    }
    // For a handle that Windows destroyed on its own (a child window whose
    // parent went first): forget it without releasing it.
    THandle Detach() { return std::exchange(FHandle, Invalid()); }

private:
    THandle FHandle = Invalid();
};

using TWindowHandle = TScopedHandle<HWND, DestroyWindow>;
using TMenuHandle = TScopedHandle<HMENU, DestroyMenu>;
using TIconHandle = TScopedHandle<HICON, DestroyIcon>;

inline BOOL WINAPI DeleteFontObject(HFONT font) { return DeleteObject(font); }
inline BOOL WINAPI DeleteBrushObject(HBRUSH brush) { return DeleteObject(brush); }

using TFontHandle = TScopedHandle<HFONT, DeleteFontObject>;
using TBrushHandle = TScopedHandle<HBRUSH, DeleteBrushObject>;

// Kernel objects: a process or thread handle is null when there is none, a
// file or search handle is INVALID_HANDLE_VALUE.
using TKernelHandle = TScopedHandle<HANDLE, CloseHandle>;
using TFileHandle = TScopedHandle<HANDLE, CloseHandle, InvalidHandleValue>;
using TFindHandle = TScopedHandle<HANDLE, FindClose, InvalidHandleValue>;
