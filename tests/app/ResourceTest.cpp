// The program file's own resources, read back from the built exe the way
// Explorer and the loader read them.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "HostPath.h"
#include "ProjectVersion.h"
#include "ResourceFile.h"
#include "VersionBlock.h"
#include "VersionRecord.h"
#include "base/WideText.h"

#ifndef VT_PROGRAM_FILE
#error "VT_PROGRAM_FILE names the program file under test"
#endif

namespace {

using vt::test::ExpectFixedPartOfTheProject;
using vt::test::ExpectVersionApiReads;
using vt::test::ParseVersionBlock;
using vt::test::ReadAt;
using vt::test::TVersionNode;
using vt::test::TVersionString;
using vt::test::VersionStrings;

const std::wstring kProgram = vt::e2e::HostToWindowsPath(VT_PROGRAM_FILE);

// The program file of this build.
class TResourceFile : public vt::test::TResourceFile
{
public:
    // Without an argument, a fixture can hold the mapping as a plain member, made anew for each
    // test.
    TResourceFile() : vt::test::TResourceFile(kProgram) {}
};

constexpr WORD kWindowsLatin1 = 1252;  // the code page that the record names

// In the order in which the record must hold them.
const std::vector<TVersionString> kVersionStrings = VersionStrings({
    .FileDescription = L"ジュリアンデートの計算",
    .InternalName = L"",
    .Legal = {L"LegalTrademarks", L"The Velmo Tarvin authors 2026"},
    .OriginalFilename = L"",
    .After = {{L"Comments", L"Y2Kカウントダウン機能付"}},
});

// A fatal failure in SetUp keeps the test body from running, so the bodies use FRoot without
// asking whether the file was mapped or the record found.
class VersionRecord : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NE(FFile.Module(), nullptr) << "cannot map " << Narrow(kProgram) << ", error " << FFile.Error();
        const auto bytes = FFile.Bytes(RT_VERSION, MAKEINTRESOURCEW(VS_VERSION_INFO));
        ASSERT_FALSE(bytes.empty()) << "no version record";
        FRoot = ParseVersionBlock(bytes);
    }

    // The values in FRoot are spans into this mapping. FFile stays the earlier member so that it
    // is destroyed after FRoot.
    TResourceFile FFile;
    TVersionNode FRoot;
};

TEST_F(VersionRecord, FixedPartNamesTheProjectsVersionOfA32BitWindowsApplication)
{
    // The resource is found by the number VS_VERSION_INFO, while the root node carries the same
    // name as its text key.
    EXPECT_EQ(FRoot.Key, L"VS_VERSION_INFO");
    // Fatal, because ReadAt gives zeros for a value that is too short, and the checks for 0 below
    // would accept them.
    ASSERT_EQ(FRoot.Value.size(), sizeof(VS_FIXEDFILEINFO));
    const auto fixed = ReadAt<VS_FIXEDFILEINFO>(FRoot.Value, 0);
    ExpectFixedPartOfTheProject(fixed);
    EXPECT_EQ(fixed.dwFileFlagsMask, 0x3Fu);
    EXPECT_EQ(fixed.dwFileOS, 4u);
    EXPECT_EQ(fixed.dwFileSubtype, 0u);
    EXPECT_EQ(fixed.dwFileDateMS, 0u);
    EXPECT_EQ(fixed.dwFileDateLS, 0u);
}

TEST_F(VersionRecord, StringTableHoldsTheNineStringsInOrder)
{
    const TVersionNode* info = FRoot.Child(L"StringFileInfo");
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(info->Children.size(), 1u) << "one string table only";
    const TVersionNode& table = info->Children.front();
    // The key is the translation in eight hex digits: 0409 is US English, and 04E4 is code page
    // 1252.
    EXPECT_EQ(table.Key, L"040904E4");
    // Fatal, since the loop indexes the table's children by the expected count. Comparing place by
    // place is what checks the order.
    ASSERT_EQ(table.Children.size(), kVersionStrings.size());
    for (size_t i = 0; i < kVersionStrings.size(); ++i) {
        const auto& expected = kVersionStrings[i];
        const auto& actual = table.Children[i];
        SCOPED_TRACE(Narrow(expected.Key));
        EXPECT_EQ(actual.Key, expected.Key);
        EXPECT_EQ(actual.Type, 1u) << "stored as 16-bit text";
        EXPECT_EQ(actual.Text(), expected.Value);
    }
}

TEST_F(VersionRecord, TranslationIsUsEnglishInCodePage1252)
{
    const TVersionNode* varInfo = FRoot.Child(L"VarFileInfo");
    ASSERT_NE(varInfo, nullptr);
    const TVersionNode* translation = varInfo->Child(L"Translation");
    ASSERT_NE(translation, nullptr);
    // The value is binary, two WORDs with the language at offset 0 and the code page at 2. A
    // second pair would make it 8 bytes.
    ASSERT_EQ(translation->Value.size(), 4u) << "one language and code page pair";
    EXPECT_EQ(ReadAt<WORD>(translation->Value, 0), vt::test::kUsEnglish);
    EXPECT_EQ(ReadAt<WORD>(translation->Value, 2), kWindowsLatin1);
}

TEST_F(VersionRecord, WindowsVersionApiReadsTheSameStrings)
{
    // Reads by path through Windows instead of through ParseVersionBlock, so a record that suits
    // only the tests' own parser fails here.
    ExpectVersionApiReads(kProgram, {vt::test::kUsEnglish, kWindowsLatin1}, kVersionStrings);
}

class ProgramIcon : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_NE(FFile.Module(), nullptr); }

    // GRPICONDIR and its entries as the resource stores them (packed: the
    // entries are 14 bytes).
    struct TGroupEntry
    {
        // Wider than the stored fields, so this is not the resource's layout and cannot be copied
        // over it; GroupEntry fills it field by field.
        unsigned Width, Height, Colours, Planes, BitsPerPixel, Bytes, Id;
    };
    TGroupEntry GroupEntry(std::span<const std::byte> group, size_t index) const
    {
        // A 6-byte header comes before the entries, so entry 0 starts at 6 and its id is at 6 + 12
        // = 18. The first three fields are single bytes indexed without a range check, so the
        // caller must know that the group holds the entry. The byte at 3 is reserved and is
        // skipped.
        const size_t at = 6 + 14 * index;
        return {std::to_integer<unsigned>(group[at]), std::to_integer<unsigned>(group[at + 1]),
                std::to_integer<unsigned>(group[at + 2]), ReadAt<WORD>(group, at + 4), ReadAt<WORD>(group, at + 6),
                ReadAt<DWORD>(group, at + 8), ReadAt<WORD>(group, at + 12)};
    }

    TResourceFile FFile;
};

TEST_F(ProgramIcon, MainIconIsTheOnlyIcon)
{
    // The group is a directory that refers to its images by id, and each image is an RT_ICON
    // resource of its own. One group and one image together rule out further sizes or colour
    // depths.
    EXPECT_EQ(FFile.Names(RT_GROUP_ICON), std::vector<std::wstring>{L"MAINICON"});
    EXPECT_EQ(FFile.Names(RT_ICON).size(), 1u);
}

TEST_F(ProgramIcon, MainIconIsOne32By32ImageOf16Colours)
{
    const auto group = FFile.Bytes(RT_GROUP_ICON, L"MAINICON");
    ASSERT_EQ(group.size(), 6u + 14u);
    EXPECT_EQ(ReadAt<WORD>(group, 0), 0) << "reserved";
    EXPECT_EQ(ReadAt<WORD>(group, 2), 1) << "icon, not cursor";
    ASSERT_EQ(ReadAt<WORD>(group, 4), 1) << "number of images";

    const TGroupEntry entry = GroupEntry(group, 0);
    EXPECT_EQ(entry.Width, 32u);
    EXPECT_EQ(entry.Height, 32u);
    EXPECT_EQ(entry.Colours, 16u);
    EXPECT_EQ(entry.Planes, 1u);
    EXPECT_EQ(entry.BitsPerPixel, 4u);
    // 40 bytes of header, 16 * 4 = 64 of palette, 32 * 16 = 512 of colour and 32 * 4 = 128 of mask
    // make 744.
    EXPECT_EQ(entry.Bytes, 744u);

    // The id in the directory entry is the only link from the group to its image.
    const auto image = FFile.Bytes(RT_ICON, MAKEINTRESOURCEW(entry.Id));
    ASSERT_EQ(image.size(), 744u);
    const auto header = ReadAt<BITMAPINFOHEADER>(image, 0);
    EXPECT_EQ(header.biSize, 40u);
    EXPECT_EQ(header.biWidth, 32);
    EXPECT_EQ(header.biHeight, 64) << "colour rows and mask rows";
    EXPECT_EQ(header.biPlanes, 1);
    EXPECT_EQ(header.biBitCount, 4);
    EXPECT_EQ(header.biCompression, static_cast<DWORD>(BI_RGB));

    // And Windows makes an icon of it.
    HICON icon = static_cast<HICON>(LoadImageW(FFile.Module(), L"MAINICON", IMAGE_ICON, 32, 32, 0));
    EXPECT_NE(icon, nullptr);
    // Loaded without LR_SHARED, so the icon belongs to the test and must be destroyed. EXPECT_NE
    // goes on after a failure, hence the check.
    if (icon != nullptr)
        DestroyIcon(icon);
}

// Decodes the image by hand: first the palette, then each pixel's mask bit and colour index, so
// that the picture is checked without drawing it.
TEST_F(ProgramIcon, ShowsACalendarPageInStandardColoursOnATransparentGround)
{
    const auto group = FFile.Bytes(RT_GROUP_ICON, L"MAINICON");
    ASSERT_EQ(group.size(), 20u);
    const auto image = FFile.Bytes(RT_ICON, MAKEINTRESOURCEW(GroupEntry(group, 0).Id));
    // The exact size keeps the raw indexing below in range: the last mask byte, for x 31 and y 0,
    // is at 616 + 31 * 4 + 3 = 743.
    ASSERT_EQ(image.size(), 744u);

    // The Windows standard 16-colour palette, as RGBQUADs (blue, green, red).
    constexpr std::array<COLORREF, 16> kStandard{
        RGB(0, 0, 0),     RGB(128, 0, 0),   RGB(0, 128, 0),   RGB(128, 128, 0),
        RGB(0, 0, 128),   RGB(128, 0, 128), RGB(0, 128, 128), RGB(192, 192, 192),
        RGB(128, 128, 128), RGB(255, 0, 0), RGB(0, 255, 0),   RGB(255, 255, 0),
        RGB(0, 0, 255),   RGB(255, 0, 255), RGB(0, 255, 255), RGB(255, 255, 255)};
    for (size_t i = 0; i < 16; ++i) {
        // The palette follows the 40-byte header. Entry 1 is stored as 0, 0, 128 and becomes
        // RGB(128, 0, 0), since RGB() takes red first.
        const auto quad = ReadAt<RGBQUAD>(image, 40 + 4 * i);
        EXPECT_EQ(RGB(quad.rgbRed, quad.rgbGreen, quad.rgbBlue), kStandard[i]) << "palette entry " << i;
    }

    // Rows are stored bottom-up: 16 bytes of colour a row, then 4 of mask.
    const size_t colourStart = 40 + 64;
    // 104 + 512 = 616, where the mask follows the last colour row.
    const size_t maskStart = colourStart + 32 * 16;
    // A set bit lets the background through. Eight pixels share a byte, the leftmost in the
    // highest bit: x 10, y 0 is bit 5 of byte 616 + 31 * 4 + 1 = 741.
    auto transparent = [&](int x, int y) {
        const auto byte = std::to_integer<unsigned>(image[maskStart + (31 - y) * 4 + x / 8]);
        return (byte >> (7 - x % 8) & 1) != 0;
    };
    // Two pixels share a byte, the left one in the high half: x 5, y 31 is the low half of byte
    // 104 + 2 = 106.
    auto colour = [&](int x, int y) {
        const auto byte = std::to_integer<unsigned>(image[colourStart + (31 - y) * 16 + x / 2]);
        return x % 2 == 0 ? byte >> 4 : byte & 0xF;
    };
    for (const auto& [x, y] : std::array<std::pair<int, int>, 4>{{{0, 0}, {31, 0}, {0, 31}, {31, 31}}})
        EXPECT_TRUE(transparent(x, y)) << "corner " << x << "," << y;

    // Only opaque pixels count, because the colour stored under a transparent one is not part of
    // the picture.
    std::set<unsigned> used;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (!transparent(x, y))
                used.insert(colour(x, y));
    // Indexes into kStandard. The test asks that these six are used and allows others;
    // std::includes needs both ranges sorted, which std::set provides.
    const std::set<unsigned> kBlackCyanSilverGreyRedWhite{0, 7, 8, 9, 14, 15};
    EXPECT_TRUE(std::includes(used.begin(), used.end(), kBlackCyanSilverGreyRedWhite.begin(),
                              kBlackCyanSilverGreyRedWhite.end()))
        << "outline, header, rings, number and sheet";
}

TEST(Manifest, NamesTheProgramWithTheProjectsVersion)
{
    TResourceFile file;
    ASSERT_NE(file.Module(), nullptr);
    const auto bytes = file.Bytes(RT_MANIFEST, MAKEINTRESOURCEW(1));
    // The resource has no terminating zero to rely on, so the length is passed along. A missing
    // manifest gives an empty text, in which the search fails.
    const std::string manifest(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // Sought as one piece of text, so the order of the attributes and the single spaces between
    // them must match too.
    const std::string identity = "<assemblyIdentity type=\"win32\" name=\"VelmoTarvin\" version=\""
                                 + std::string(VT_PROJECT_VERSION) + "\"";
    EXPECT_NE(manifest.find(identity), std::string::npos) << manifest;
}

TEST(Manifest, AsksForPerMonitorDpiAndLeavesTheExecutionLevelAndTheCommonControlsOut)
{
    TResourceFile file;
    ASSERT_NE(file.Module(), nullptr);
    // Windows looks for a program's manifest under id 1, which Names() gives as "#1". The searches
    // for absent text below would also pass on an empty manifest, so this check and the entries
    // sought last give them their meaning.
    EXPECT_EQ(file.Names(RT_MANIFEST), std::vector<std::wstring>{L"#1"});
    const auto bytes = file.Bytes(RT_MANIFEST, MAKEINTRESOURCEW(1));
    const std::string manifest(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // Common Controls 6 would load comctl32 into the process for nothing but
    // themed borders: a sixth more memory than a bare window needs.
    EXPECT_EQ(manifest.find("Common-Controls"), std::string::npos);
    // An execution level switches off Windows' file virtualization, and with
    // it the redirected settings file of a copy in a protected folder.
    for (const char* absent : {"trustInfo", "requestedExecutionLevel"})
        EXPECT_EQ(manifest.find(absent), std::string::npos) << absent;
    // The first two begin at the closing ">" of the start tag, which leaves its attributes, such
    // as a namespace, free. Windows versions that do not know dpiAwareness go by dpiAware.
    for (const char* entry : {">true/pm</dpiAware>", ">PerMonitorV2,PerMonitor</dpiAwareness>",
                              "<supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/>",
                              "<supportedOS Id=\"{35138b9a-5d96-4fbd-8e2d-a2440225f93a}\"/>"})
        EXPECT_NE(manifest.find(entry), std::string::npos) << entry;
}

}  // namespace
