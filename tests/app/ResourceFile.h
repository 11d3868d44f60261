// A program file mapped as data, no code of it run, for reading its
// resources the way Explorer and the loader read them.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstring>
#include <span>
#include <string>
#include <vector>

namespace vt::test {

// Owns the mapping for its whole life and is not copyable, because a second owner would free the
// same module twice.
class TResourceFile
{
public:
    // FModule is declared before FError, so the load runs first and GetLastError is read straight
    // after it. The code means something only when Module() is null.
    explicit TResourceFile(const std::wstring& file)
        : FModule(LoadLibraryExW(file.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)),
          FError(GetLastError())
    {
    }
    ~TResourceFile()
    {
        if (FModule != nullptr)
            FreeLibrary(FModule);
    }
    TResourceFile(const TResourceFile&) = delete;
    TResourceFile& operator=(const TResourceFile&) = delete;

    HMODULE Module() const { return FModule; }
    DWORD Error() const { return FError; }

    // The bytes of one resource; empty if it is missing.
    std::span<const std::byte> Bytes(LPCWSTR type, LPCWSTR name) const
    {
        // FindResourceW takes a null module for the running program's own file, so callers assert
        // Module() first. The span returned points into the mapping and ends with this object.
        HRSRC info = FindResourceW(FModule, name, type);
        if (info == nullptr)
            return {};
        HGLOBAL data = LoadResource(FModule, info);
        return {static_cast<const std::byte*>(LockResource(data)), SizeofResource(FModule, info)};
    }

    std::vector<std::wstring> Names(LPCWSTR type) const
    {
        std::vector<std::wstring> names;
        EnumResourceNamesW(FModule, type, CollectName, reinterpret_cast<LONG_PTR>(&names));
        return names;
    }

private:
    static BOOL CALLBACK CollectName(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR data)
    {
        auto& names = *reinterpret_cast<std::vector<std::wstring>*>(data);
        // An integer id arrives as a number in the pointer and must not be read as text: id 1
        // becomes "#1".
        names.push_back(IS_INTRESOURCE(name) ? L"#" + std::to_wstring(reinterpret_cast<ULONG_PTR>(name)) : name);
        return TRUE;
    }

    HMODULE FModule;
    DWORD FError;
};

// Copies with memcpy because the offset need not be aligned for T. A value that does not fit whole
// stays zeroed: a DWORD at offset 18 of 20 bytes reads as 0.
template <typename T>
T ReadAt(std::span<const std::byte> bytes, size_t offset)
{
    T value{};
    if (offset + sizeof(T) <= bytes.size())
        std::memcpy(&value, bytes.data() + offset, sizeof(T));
    return value;
}

}  // namespace vt::test
