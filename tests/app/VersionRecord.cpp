/*
 * Builds and checks what the version records of both program files have in common. VersionStrings
 * merges a file's own strings into the shared ones, and the resulting list serves both a
 * comparison with the raw table and ExpectVersionApiReads, which looks up each key through
 * Windows. The numeric part is checked apart from the strings, against the same project version. A
 * failed ASSERT in a helper leaves that helper only, and the calling test goes on.
 */
#include "VersionRecord.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cwchar>
#include <iterator>

#include "ProjectVersion.h"
#include "base/WideText.h"

namespace vt::test {

// Eight strings in fixed places, own.Legal being the fifth, and then own.After: with one string
// there, the table has nine.
std::vector<TVersionString> VersionStrings(const TFileStrings& own)
{
    std::vector<TVersionString> strings{
        {L"CompanyName", L"The Velmo Tarvin authors"},
        {L"FileDescription", own.FileDescription},
        {L"FileVersion", kProjectVersion},
        {L"InternalName", own.InternalName},
        own.Legal,
        {L"OriginalFilename", own.OriginalFilename},
        {L"ProductName", L"Velmo Tarvin"},
        {L"ProductVersion", kProjectVersion},
    };
    strings.insert(strings.end(), own.After.begin(), own.After.end());
    return strings;
}

void ExpectFixedPartOfTheProject(const VS_FIXEDFILEINFO& fixed)
{
    const TFixedVersion version = FixedVersionOf(VT_PROJECT_VERSION);
    EXPECT_EQ(fixed.dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(fixed.dwFileVersionMS, version.MostSignificant);
    EXPECT_EQ(fixed.dwFileVersionLS, version.LeastSignificant);
    EXPECT_EQ(fixed.dwProductVersionMS, version.MostSignificant);
    EXPECT_EQ(fixed.dwProductVersionLS, version.LeastSignificant);
    EXPECT_EQ(fixed.dwFileType, static_cast<DWORD>(VFT_APP));
    EXPECT_EQ(fixed.dwFileFlags, 0u) << "neither a debug nor a pre-release build";
}

void ExpectVersionApiReads(const std::wstring& file, TTranslation translation,
                           const std::vector<TVersionString>& strings)
{
    const DWORD size = GetFileVersionInfoSizeW(file.c_str(), nullptr);
    ASSERT_GT(size, 0u) << "no version record in " << Narrow(file);
    std::vector<std::byte> data(size);
    ASSERT_TRUE(GetFileVersionInfoW(file.c_str(), 0, size, data.data()));

    void* pairs = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation", &pairs, &length));
    // The length is in bytes for this binary value. Fatal, since both words of the pair are read
    // next.
    ASSERT_EQ(length, 2 * sizeof(WORD)) << "one language and code page pair";
    const auto* pair = static_cast<const WORD*>(pairs);
    EXPECT_EQ(pair[0], translation.Language);
    EXPECT_EQ(pair[1], translation.CodePage);

    // Eight hex digits and the terminating zero. The pair in the file itself names the table:
    // 0x0409 with 1252 gives "040904E4", and with 1200 "040904B0".
    wchar_t table[9];
    swprintf(table, std::size(table), L"%04X%04X", pair[0], pair[1]);
    for (const auto& expected : strings) {
        SCOPED_TRACE(Narrow(expected.Key));
        const std::wstring query = L"\\StringFileInfo\\" + std::wstring(table) + L"\\" + expected.Key;
        void* value = nullptr;
        UINT characters = 0;
        // Fatal, so the first key not found ends the loop before its value is used; the trace
        // names that key.
        ASSERT_TRUE(VerQueryValueW(data.data(), query.c_str(), &value, &characters));
        // An empty string may come back as no characters at all.
        EXPECT_EQ(characters == 0 ? std::wstring() : std::wstring(static_cast<const wchar_t*>(value)),
                  expected.Value);
    }
}

}  // namespace vt::test
