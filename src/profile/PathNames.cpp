#include "PathNames.h"

#include <windows.h>

#include <algorithm>
#include <optional>
#include <string_view>
#include <system_error>

namespace {

constexpr std::wstring_view ExtendedPrefix = L"\\\\?\\";
constexpr std::wstring_view ExtendedUncPrefix = L"\\\\?\\UNC\\";

// The longest path the system can hand over (a UNICODE_STRING's limit).
constexpr std::size_t LongestPath = 32768;

bool IsDriveAbsolute(std::wstring_view path)
{
    return path.size() >= 3 && path[1] == L':' && path[2] == L'\\';
}

// Without the extended-length prefix the path functions refuse paths of
// MAX_PATH characters or more.
std::wstring ExtendedForm(const std::wstring& path)
{
    if (path.starts_with(ExtendedPrefix) || path.starts_with(L"\\\\.\\"))
        return path;
    if (IsDriveAbsolute(path))
        return std::wstring(ExtendedPrefix) + path;
    if (path.starts_with(L"\\\\"))
        return std::wstring(ExtendedUncPrefix) + path.substr(2);
    return path;  // relative: there is no extended form
}

// Gives the answer back in the form of the caller's path.
std::wstring CallersForm(std::wstring answer, const std::wstring& callersPath)
{
    if (callersPath.starts_with(ExtendedPrefix))
        return answer;
    if (answer.starts_with(ExtendedUncPrefix))
        return L"\\\\" + answer.substr(ExtendedUncPrefix.size());
    if (answer.starts_with(ExtendedPrefix))
        return answer.substr(ExtendedPrefix.size());
    return answer;
}

// GetLongPathNameW and GetShortPathNameW share one contract: the length on
// success, the size needed (terminator included) when the buffer is too
// small, 0 on failure.
using TPathConversion = DWORD(WINAPI*)(LPCWSTR, LPWSTR, DWORD);

std::optional<std::wstring> TryConvertPath(const std::wstring& asked, TPathConversion convert)
{
    std::wstring buffer(asked.size() + 1, L'\0');
    // The needed size is final unless the path changes between two calls.
    for (int attempt = 0; attempt < 4; ++attempt) {
        const DWORD length = convert(asked.c_str(), buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0)
            return std::nullopt;
        if (length < buffer.size()) {
            buffer.resize(length);
            return buffer;
        }
        buffer.resize(length);
    }
    return std::nullopt;
}

// The plain form first: Wine hands a "\\?\" path back unexpanded, while
// Windows wants that form for paths of MAX_PATH characters or more.
std::wstring ConvertPath(const std::wstring& path, TPathConversion convert)
{
    if (auto converted = TryConvertPath(path, convert))
        return *converted;
    const std::wstring extended = ExtendedForm(path);
    if (extended != path) {
        if (auto converted = TryConvertPath(extended, convert))
            return CallersForm(std::move(*converted), path);
    }
    return path;
}

}  // namespace

std::wstring ModuleFileName(std::size_t firstCapacity)
{
    std::wstring buffer(std::clamp<std::size_t>(firstCapacity, 1, LongestPath), L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0)
            throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), "GetModuleFileNameW");
        // A name that fills the buffer has been cut: older systems say so
        // only by the length, newer ones also set ERROR_INSUFFICIENT_BUFFER.
        if (length < buffer.size()) {
            buffer.resize(length);
            return buffer;
        }
        if (buffer.size() >= LongestPath)
            throw std::system_error(ERROR_INSUFFICIENT_BUFFER, std::system_category(), "GetModuleFileNameW");
        buffer.resize(std::min(buffer.size() * 2, LongestPath));
    }
}

std::wstring LongPathName(const std::wstring& path)
{
    return ConvertPath(path, GetLongPathNameW);
}

std::wstring ShortPathName(const std::wstring& path)
{
    return ConvertPath(path, GetShortPathNameW);
}
