// Owns a kernel handle and closes it once.
#pragma once

#include <windows.h>

#include <utility>

// Move-only, so that one object at a time is responsible for the close; null means that nothing is
// owned.
class TUniqueHandle
{
public:
    TUniqueHandle() = default;
    // CreateFile reports failure with INVALID_HANDLE_VALUE, other calls with null; storing both as
    // null lets one test cover them.
    explicit TUniqueHandle(HANDLE handle) : FHandle(handle == INVALID_HANDLE_VALUE ? nullptr : handle) {}
    ~TUniqueHandle() { Reset(); }
    TUniqueHandle(TUniqueHandle&& other) noexcept : FHandle(std::exchange(other.FHandle, nullptr)) {}
    TUniqueHandle& operator=(TUniqueHandle&& other) noexcept
    {
        // The exchange runs before Reset's body, so the source is already empty when the old
        // handle is closed.
        if (this != &other)
            Reset(std::exchange(other.FHandle, nullptr));
        return *this;
    }
    TUniqueHandle(const TUniqueHandle&) = delete;
    TUniqueHandle& operator=(const TUniqueHandle&) = delete;

    HANDLE Get() const { return FHandle; }
    explicit operator bool() const { return FHandle != nullptr; }
    void Reset(HANDLE handle = nullptr)
    {
        if (FHandle)
            CloseHandle(FHandle);
        FHandle = handle;
    }

private:
    HANDLE FHandle = nullptr;
};
