// vtdate.exe's version record, read back from the built file: what Windows
// shows in the file's properties, with project()'s version.
#include <windows.h>

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "HostPath.h"
#include "ProjectVersion.h"
#include "ResourceFile.h"
#include "VersionBlock.h"
#include "base/WideText.h"

#ifndef VT_VTDATE_FILE
#error "VT_VTDATE_FILE names vtdate.exe under test"
#endif

namespace {

using vt::test::kProjectVersion;
using vt::test::TVersionString;

const std::wstring kVtDate = vt::e2e::HostToWindowsPath(VT_VTDATE_FILE);
constexpr const wchar_t* kStringTable = L"040904B0";  // US English, UTF-16

const std::array kVersionStrings{
    TVersionString{L"CompanyName", L"The Velmo Tarvin authors"},
    TVersionString{L"FileDescription", L"vtdate: ordinal and calendar dates on the command line"},
    TVersionString{L"FileVersion", kProjectVersion},
    TVersionString{L"InternalName", L"vtdate"},
    TVersionString{L"LegalCopyright", L"Copyright (c) 2026 The Velmo Tarvin authors"},
    TVersionString{L"OriginalFilename", L"vtdate.exe"},
    TVersionString{L"ProductName", L"Velmo Tarvin"},
    TVersionString{L"ProductVersion", kProjectVersion},
};

TEST(VtDateVersionRecord, FixedPartNamesTheProjectsVersionOfAnApplication)
{
    const vt::test::TResourceFile file(kVtDate);
    ASSERT_NE(file.Module(), nullptr) << "cannot map " << Narrow(kVtDate) << ", error " << file.Error();
    const auto bytes = file.Bytes(RT_VERSION, MAKEINTRESOURCEW(VS_VERSION_INFO));
    ASSERT_FALSE(bytes.empty()) << "no version record";
    const vt::test::TVersionNode root = vt::test::ParseVersionBlock(bytes);
    ASSERT_EQ(root.Value.size(), sizeof(VS_FIXEDFILEINFO));
    const auto fixed = vt::test::ReadAt<VS_FIXEDFILEINFO>(root.Value, 0);
    const auto version = vt::test::FixedVersionOf(VT_PROJECT_VERSION);
    EXPECT_EQ(fixed.dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(fixed.dwFileVersionMS, version.MostSignificant);
    EXPECT_EQ(fixed.dwFileVersionLS, version.LeastSignificant);
    EXPECT_EQ(fixed.dwProductVersionMS, version.MostSignificant);
    EXPECT_EQ(fixed.dwProductVersionLS, version.LeastSignificant);
    EXPECT_EQ(fixed.dwFileType, static_cast<DWORD>(VFT_APP));
    EXPECT_EQ(fixed.dwFileFlags, 0u) << "neither a debug nor a pre-release build";
}

TEST(VtDateVersionRecord, WindowsReadsTheDescriptionProductAndVersion)
{
    const DWORD size = GetFileVersionInfoSizeW(kVtDate.c_str(), nullptr);
    ASSERT_GT(size, 0u) << "no version record in " << Narrow(kVtDate);
    std::vector<std::byte> data(size);
    ASSERT_TRUE(GetFileVersionInfoW(kVtDate.c_str(), 0, size, data.data()));

    // Explorer looks the strings up under the record's first translation.
    void* translation = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation", &translation, &length));
    ASSERT_EQ(length, 4u);
    const auto* pair = static_cast<const WORD*>(translation);
    EXPECT_EQ(pair[0], 0x0409);
    EXPECT_EQ(pair[1], 1200);

    for (const auto& expected : kVersionStrings) {
        SCOPED_TRACE(Narrow(expected.Key));
        const std::wstring query = std::wstring(L"\\StringFileInfo\\") + kStringTable + L"\\" + expected.Key;
        void* value = nullptr;
        UINT characters = 0;
        ASSERT_TRUE(VerQueryValueW(data.data(), query.c_str(), &value, &characters));
        EXPECT_EQ(std::wstring(static_cast<const wchar_t*>(value)), expected.Value);
    }
}

}  // namespace
