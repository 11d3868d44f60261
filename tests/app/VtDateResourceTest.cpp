// vtdate.exe's version record, read back from the built file: what Windows
// shows in the file's properties, with project()'s version.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HostPath.h"
#include "ResourceFile.h"
#include "VersionBlock.h"
#include "VersionRecord.h"
#include "base/WideText.h"

#ifndef VT_VTDATE_FILE
#error "VT_VTDATE_FILE names vtdate.exe under test"
#endif

namespace {

using vt::test::TVersionString;

const std::wstring kVtDate = vt::e2e::HostToWindowsPath(VT_VTDATE_FILE);
// 1200 is 0x04B0, so the strings are looked up in the table "040904B0".
constexpr WORD kUtf16 = 1200;  // the code page of the record's strings

// With nothing in After, the list is the eight strings that VersionStrings always gives.
const std::vector<TVersionString> kVersionStrings = vt::test::VersionStrings({
    .FileDescription = L"vtdate: ordinal and calendar dates on the command line",
    .InternalName = L"vtdate",
    .Legal = {L"LegalCopyright", L"Copyright (c) 2026 The Velmo Tarvin authors"},
    .OriginalFilename = L"vtdate.exe",
    .After = {},
});

TEST(VtDateVersionRecord, FixedPartNamesTheProjectsVersionOfAnApplication)
{
    // Must outlive bytes and root, which both point into this mapping.
    const vt::test::TResourceFile file(kVtDate);
    ASSERT_NE(file.Module(), nullptr) << "cannot map " << Narrow(kVtDate) << ", error " << file.Error();
    const auto bytes = file.Bytes(RT_VERSION, MAKEINTRESOURCEW(VS_VERSION_INFO));
    ASSERT_FALSE(bytes.empty()) << "no version record";
    const vt::test::TVersionNode root = vt::test::ParseVersionBlock(bytes);
    // Fatal, because ReadAt would turn a shorter value into a zeroed structure, and the checks
    // would then report wrong versions instead of the wrong size.
    ASSERT_EQ(root.Value.size(), sizeof(VS_FIXEDFILEINFO));
    vt::test::ExpectFixedPartOfTheProject(vt::test::ReadAt<VS_FIXEDFILEINFO>(root.Value, 0));
}

TEST(VtDateVersionRecord, WindowsReadsTheDescriptionProductAndVersion)
{
    // Finds each string by its key under the one translation, so it shows that the strings are
    // there with the right values; their order plays no part.
    vt::test::ExpectVersionApiReads(kVtDate, {vt::test::kUsEnglish, kUtf16}, kVersionStrings);
}

}  // namespace
