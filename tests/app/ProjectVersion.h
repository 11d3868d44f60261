// project()'s version as the build hands it to the tests (VT_PROJECT_VERSION,
// "1.0.0.0"), in the forms that a version record holds it.
#pragma once

#include <windows.h>

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

#ifndef VT_PROJECT_VERSION
#error "VT_PROJECT_VERSION names project()'s version"
#endif

namespace vt::test {

inline const std::wstring kProjectVersion(std::string_view(VT_PROJECT_VERSION).begin(),
                                          std::string_view(VT_PROJECT_VERSION).end());

// The fixed part's two double words: major.minor and patch.tweak.
struct TFixedVersion
{
    DWORD MostSignificant = 0;
    DWORD LeastSignificant = 0;
};

inline TFixedVersion FixedVersionOf(std::string_view text)
{
    std::array<DWORD, 4> parts{};
    size_t part = 0;
    for (const char c : text) {
        if (c == '.') {
            if (++part == parts.size())
                throw std::invalid_argument("more than four parts in a version");
        } else if (c >= '0' && c <= '9') {
            parts[part] = parts[part] * 10 + static_cast<DWORD>(c - '0');
        } else {
            throw std::invalid_argument("not a version: " + std::string(text));
        }
    }
    return {parts[0] << 16 | parts[1], parts[2] << 16 | parts[3]};
}

}  // namespace vt::test
