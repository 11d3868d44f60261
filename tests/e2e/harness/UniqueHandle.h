// Owns a kernel handle and closes it once.
#pragma once

#include <windows.h>

#include <utility>

namespace vt::e2e {

// Moving hands the handle over and leaves null in the source, and copying is deleted, so ownership
// stays with one object, which closes the handle on Reset, move assignment or destruction.
class TUniqueHandle
{
public:
    TUniqueHandle() = default;
    explicit TUniqueHandle(HANDLE handle) : FHandle(handle) {}
    ~TUniqueHandle() { Reset(); }
    TUniqueHandle(TUniqueHandle&& other) noexcept : FHandle(std::exchange(other.FHandle, nullptr)) {}
    TUniqueHandle& operator=(TUniqueHandle&& other) noexcept
    {
        // Without this check, moving an object to itself would close its handle and leave it null.
        if (this != &other) {
            Reset();
            FHandle = std::exchange(other.FHandle, nullptr);
        }
        return *this;
    }
    TUniqueHandle(const TUniqueHandle&) = delete;
    TUniqueHandle& operator=(const TUniqueHandle&) = delete;

    HANDLE Get() const { return FHandle; }
    void Reset()
    {
        if (FHandle != nullptr && FHandle != INVALID_HANDLE_VALUE)
            CloseHandle(FHandle);
        FHandle = nullptr;
    }

private:
    HANDLE FHandle = nullptr;
};

}  // namespace vt::e2e
