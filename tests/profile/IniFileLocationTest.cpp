/*
 * Takes TIniFile through reads and writes in folders with Japanese names and in folders nested
 * past 260 characters. Each case makes its folder below one shared temp folder, plants a
 * ready-made file there to prove reading, then has TIniFile create a second file and checks its
 * values, its exact bytes and the folder's listing.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestFiles.h"
#include "profile/IniFile.h"

namespace {

// Puts a backslash between the copies but none at either end, so the result is a relative folder
// path: 36 characters taken eight times give 8 * 36 + 7 = 295.
std::wstring Repeated(const std::wstring& part, int times)
{
    std::wstring text;
    for (int i = 0; i < times; ++i)
        text += (i > 0 ? L"\\" : L"") + part;
    return text;
}

// The profile functions take paths of fewer than 260 characters; a settings
// file deeper down must work all the same.
TEST(TIniFile, ReadsAndWritesInAnyFolder)
{
    const struct {
        const char* Label;
        std::wstring Folder;  // below the test's temp folder
        std::wstring Name;
    } cases[] = {
        {"a Japanese folder", L"日本語のフォルダ", L"VelmoTarvin.ini"},
        {"a Japanese name", L"ヴェルモ", L"ヴェルモ タルヴィン.ini"},
        {"a path over 260 characters", Repeated(L"abcdefghijklmnopqrstuvwxyz0123456789", 8), L"VelmoTarvin.ini"},
        {"over 260 characters, Japanese, long name",
         L"日本語\\" + Repeated(L"長いフォルダ名 with a few words in it", 12), L"Velmo Tarvin settings file.ini"},
    };
    const TTempFolder temp;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Label);
        const std::wstring folder = temp.MakeFolder(c.Folder);
        const std::wstring path = folder + L"\\" + c.Name;
        const std::wstring existing = folder + L"\\existing " + c.Name;
        WriteBytes(existing, "[Settings]\r\nDelayTime=$7530\r\n");
        // $7530 is 30000 in hexadecimal; the default differs, so a file that could not be opened
        // would show up as 10000.
        EXPECT_EQ(TIniFile(existing).ReadInteger("Settings", "DelayTime", 10000), 30000);

        TIniFile ini(path);
        EXPECT_EQ(ini.ReadInteger("Settings", "DelayTime", 10000), 10000);
        ini.WriteInteger("Settings", "DelayTime", 60000);
        ini.WriteBool("Settings", "DisplayY2K", false);
        ini.WriteBool("Settings", "IsY2K", true);
        EXPECT_EQ(ini.ReadInteger("Settings", "DelayTime", 10000), 60000);
        EXPECT_FALSE(ini.ReadBool("Settings", "DisplayY2K", true));
        EXPECT_TRUE(ini.ReadBool("Settings", "IsY2K", false));

        // Sorted because FolderEntries sorts its result; a file written under a shortened or
        // garbled name would break the match.
        std::vector<std::wstring> names = {L"existing " + c.Name, c.Name};
        std::sort(names.begin(), names.end());
        EXPECT_EQ(FolderEntries(folder), names) << "the file, under its own name";
        EXPECT_EQ(ReadBytes(path), "[Settings]\r\nDelayTime=60000\r\nDisplayY2K=0\r\nIsY2K=1\r\n");
    }
    // The folders alone must pass 260 characters, whatever the file name adds. The indexes name
    // the two long cases, so they must follow any reordering of the table.
    EXPECT_GT(temp.Path().size() + 1 + cases[2].Folder.size(), 260u);
    EXPECT_GT(temp.Path().size() + 1 + cases[3].Folder.size(), 260u);
}

}  // namespace
