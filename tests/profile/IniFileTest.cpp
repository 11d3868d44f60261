/*
 * Pins down how TIniFile reads and writes settings: defaults for what is missing, the integer
 * texts it accepts, the exact bytes it writes and the exceptions a failed write raises. Each test
 * works in its own TTempFolder, plants or inspects files through the raw byte helpers, and
 * compares them with what TIniFile reports. A default passed to a read mostly differs from the
 * value expected, so that a read which silently fell back would be noticed.
 */
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestFiles.h"
#include "base/Exceptions.h"
#include "profile/IniFile.h"
#include "base/WideText.h"

namespace {

constexpr std::int32_t Min32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Max32 = std::numeric_limits<std::int32_t>::max();

// Puts the same text under all three keys, so that one case shows how it reads as an integer, as a
// flag that defaults to on and as one that defaults to off.
std::string SettingsWith(const std::string& value)
{
    return "[Settings]\r\nDelayTime=" + value + "\r\nDisplayY2K=" + value + "\r\nIsY2K=" + value + "\r\n";
}

// The profile functions cache files by name; a name of its own for every
// case keeps one case's file from answering for the next.
std::wstring CaseFile(const TTempFolder& folder, std::size_t index)
{
    return folder.Path() + L"\\case" + std::to_wstring(index) + L".ini";
}

TEST(TIniFile, CreatingAndReadingTouchNothingOnDisk)
{
    const TTempFolder folder;
    const std::wstring path = folder.Path() + L"\\VelmoTarvin.ini";
    const TIniFile ini(path);
    EXPECT_EQ(ini.FileName(), path);
    EXPECT_EQ(ini.ReadInteger("Settings", "DelayTime", 10000), 10000);
    EXPECT_TRUE(ini.ReadBool("Settings", "DisplayY2K", true));
    EXPECT_EQ(ini.ReadString("Settings", "IsY2K", ""), "");
    // An empty listing proves that neither the constructor nor the reads created the file.
    EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::wstring>{});
}

// DelayTime is read with the default 10000, DisplayY2K as a flag that
// defaults to on, IsY2K as one that defaults to off, so that an invalid
// text shows as the default either way.
TEST(TIniFile, ReadsIntegersAndFlagsByTheIntegerTextRule)
{
    // A valid integer makes a flag true unless it is 0, so 2 and -1 both read as true. An invalid
    // text leaves 10000, true and false, the three defaults. The range is that of 32 bits:
    // 2147483648 is one too many and gives the default, while $FFFFFFFF is taken as a bit pattern
    // and gives -1. A sign before $ is refused, as -$1 shows.
    const struct {
        const char* Label;
        std::optional<std::string> File;  // nothing: no file at all
        std::int32_t DelayTime;
        bool OnByDefault;
        bool OffByDefault;
    } cases[] = {
        {"no file", std::nullopt, 10000, true, false},
        {"no Settings section", "[Other]\r\nDelayTime=30000\r\nDisplayY2K=0\r\nIsY2K=1\r\n", 10000, true, false},
        {"no keys in Settings", "[Settings]\r\nOther=30000\r\n", 10000, true, false},
        {"30000", SettingsWith("30000"), 30000, true, true},
        {"15000", SettingsWith("15000"), 15000, true, true},
        {"0", SettingsWith("0"), 0, false, false},
        {"1", SettingsWith("1"), 1, true, true},
        {"0x7530", SettingsWith("0x7530"), 30000, true, true},
        {"$7530", SettingsWith("$7530"), 30000, true, true},
        {"10000ms", SettingsWith("10000ms"), 10000, true, false},
        {"1e4", SettingsWith("1e4"), 10000, true, false},
        {"10 000", SettingsWith("10 000"), 10000, true, false},
        {"+", SettingsWith("+"), 10000, true, false},
        {"empty", SettingsWith(""), 10000, true, false},
        {"2147483648", SettingsWith("2147483648"), 10000, true, false},
        {"-2147483648", SettingsWith("-2147483648"), Min32, true, true},
        {"2147483647", SettingsWith("2147483647"), Max32, true, true},
        {"2", SettingsWith("2"), 2, true, true},
        {"-1", SettingsWith("-1"), -1, true, true},
        {"-0", SettingsWith("-0"), 0, false, false},
        {"false", SettingsWith("false"), 10000, true, false},
        {"true", SettingsWith("true"), 10000, true, false},
        {"00", SettingsWith("00"), 0, false, false},
        {"$0", SettingsWith("$0"), 0, false, false},
        {"$10", SettingsWith("$10"), 16, true, true},
        {"$FFFFFFFF", SettingsWith("$FFFFFFFF"), -1, true, true},
        {"-$1", SettingsWith("-$1"), 10000, true, false},
        // The profile functions drop the blanks around a value.
        {"blanks around 12", SettingsWith("  12  "), 12, true, true},
        {"section and keys in other case", "[SETTINGS]\r\ndelaytime=60000\r\ndisplayy2k=0\r\nISY2K=0\r\n", 60000, false, false},
    };
    const TTempFolder folder;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.Label);
        const std::wstring path = CaseFile(folder, i);
        // Without this write the path stays free, and ReadBytes gives nothing for it. The
        // comparison at the end of the loop then also proves that reading did not create a file.
        if (c.File)
            WriteBytes(path, *c.File);
        const TIniFile ini(path);
        EXPECT_EQ(ini.ReadInteger("Settings", "DelayTime", 10000), c.DelayTime);
        EXPECT_EQ(ini.ReadBool("Settings", "DisplayY2K", true), c.OnByDefault);
        EXPECT_EQ(ini.ReadBool("Settings", "IsY2K", false), c.OffByDefault);
        EXPECT_EQ(ReadBytes(path), c.File) << "a read changed the file";
    }
}

// Keeps a missing value apart from an empty one: a missing file, folder, section or key gives the
// caller's default, but "Empty=" gives the empty string.
TEST(TIniFile, ReadStringGivesTheDefaultForWhatIsMissing)
{
    const TTempFolder folder;
    const std::wstring existing = folder.Path() + L"\\existing.ini";
    WriteBytes(existing, "[Settings]\r\nEmpty=\r\nName=Velmo\r\n");
    // A folder holds the name where the file is looked for, so the path exists but cannot be read
    // as a file.
    const std::wstring folderInTheWay = folder.MakeFolder(L"folder.ini");
    const struct {
        const char* Label;
        std::wstring Path;
        const char* Section;
        const char* Key;
        std::string Expected;
    } cases[] = {
        {"no file", folder.Path() + L"\\missing.ini", "Settings", "Name", "fallback"},
        {"no folder", folder.Path() + L"\\no such folder\\missing.ini", "Settings", "Name", "fallback"},
        {"a folder where the file should be", folderInTheWay, "Settings", "Name", "fallback"},
        {"no section", existing, "Other", "Name", "fallback"},
        {"no key", existing, "Settings", "Missing", "fallback"},
        {"an empty value is a value", existing, "Settings", "Empty", ""},
        {"a value", existing, "Settings", "Name", "Velmo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Label);
        EXPECT_EQ(TIniFile(c.Path).ReadString(c.Section, c.Key, "fallback"), c.Expected);
    }
}

// The first write creates both the file and its section header; the later keys follow in the order
// in which they were written.
TEST(TIniFile, WritesTheFileOfAFirstExitAsFourLines)
{
    const TTempFolder folder;
    const std::wstring path = folder.Path() + L"\\VelmoTarvin.ini";
    TIniFile ini(path);
    ini.WriteInteger("Settings", "DelayTime", 10000);
    ini.WriteBool("Settings", "DisplayY2K", true);
    ini.WriteBool("Settings", "IsY2K", true);
    EXPECT_EQ(ReadBytes(path), "[Settings]\r\nDelayTime=10000\r\nDisplayY2K=1\r\nIsY2K=1\r\n");
    EXPECT_EQ(ini.ReadInteger("Settings", "DelayTime", 0), 10000);
    EXPECT_TRUE(ini.ReadBool("Settings", "DisplayY2K", false));
    EXPECT_TRUE(ini.ReadBool("Settings", "IsY2K", false));
}

// Checks each value twice, as the stored text and as the typed value read back. All writes go
// through one object to one file, so every new value must replace the one before it.
TEST(TIniFile, WrittenValuesReadBack)
{
    const TTempFolder folder;
    const std::wstring path = folder.Path() + L"\\VelmoTarvin.ini";
    TIniFile ini(path);

    const struct {
        std::int32_t Value;
        // Min32 stays last because the closing check of this test expects it to be still in the
        // file.
        const char* Text;
    } integers[] = {
        {10000, "10000"}, {0, "0"}, {-1, "-1"}, {7, "7"}, {Max32, "2147483647"}, {Min32, "-2147483648"},
    };
    for (const auto& c : integers) {
        SCOPED_TRACE(c.Text);
        ini.WriteInteger("Settings", "DelayTime", c.Value);
        EXPECT_EQ(ini.ReadString("Settings", "DelayTime", "?"), c.Text);
        // 12345 is none of the values written, so it can only appear if the read fell back to its
        // default.
        EXPECT_EQ(ini.ReadInteger("Settings", "DelayTime", 12345), c.Value);
    }

    for (const bool flag : {false, true}) {
        SCOPED_TRACE(flag);
        ini.WriteBool("Settings", "DisplayY2K", flag);
        EXPECT_EQ(ini.ReadString("Settings", "DisplayY2K", "?"), flag ? "1" : "0");
        // The default is the opposite of the flag written, so falling back to it fails for both
        // values.
        EXPECT_EQ(ini.ReadBool("Settings", "DisplayY2K", !flag), flag);
    }

    // 2047 characters is the longest value that ReadString gives back whole; the next test goes
    // beyond it.
    for (const std::string& text : {std::string("Velmo Tarvin"), std::string(""), std::string(2047, 'x')}) {
        SCOPED_TRACE(text.size());
        ini.WriteString("Other", "Name", text);
        EXPECT_EQ(ini.ReadString("Other", "Name", "?"), text);
    }
    // The writes of DisplayY2K and of the other section came after the last integer and must have
    // left it alone.
    EXPECT_EQ(ini.ReadInteger("Settings", "DelayTime", 0), Min32) << "a later write changed an earlier key";
}

// The limit lies in reading, not in writing: of 3000 characters stored, ReadString gives the first
// 2047, while the file keeps them all.
TEST(TIniFile, ReadStringGivesAtMost2047Characters)
{
    const TTempFolder folder;
    const std::wstring path = folder.Path() + L"\\VelmoTarvin.ini";
    std::string text;
    // The digits run 0 to 9 over and over, so a piece taken from a slightly wrong position would
    // not match, as it would with one repeated character.
    for (int i = 0; text.size() < 3000; ++i)
        text += std::to_string(i % 10);
    TIniFile ini(path);
    ini.WriteString("Settings", "Long", text);
    EXPECT_EQ(ini.ReadString("Settings", "Long", ""), text.substr(0, 2047));
    // Looks at the raw bytes because ReadString could not show the tail. A missing file becomes an
    // empty text, in which nothing is found, and so fails too.
    EXPECT_NE(ReadBytes(path).value_or("").find(text), std::string::npos) << "the file holds the whole value";
}

// Tries every kind of write on two paths that cannot be written. Each must throw an Exception
// whose message is the full path in UTF-8 followed by the Japanese text, and the folder tree must
// stay as it was.
TEST(TIniFile, AFailedWriteThrowsNamingTheFileAndChangesNothing)
{
    const TTempFolder folder;
    const std::wstring japanese = folder.MakeFolder(L"日本語フォルダ");
    const std::wstring folderInTheWay = folder.MakeFolder(L"日本語フォルダ\\VelmoTarvin.ini");
    const struct {
        const char* Label;
        std::wstring Path;
        std::string Message;
    } cases[] = {
        {"a folder where the file should be", folderInTheWay,
         Narrow(folder.Path()) + "\\日本語フォルダ\\VelmoTarvin.ini に書き込めません"},
        {"no such folder", japanese + L"\\無い\\VelmoTarvin.ini",
         Narrow(folder.Path()) + "\\日本語フォルダ\\無い\\VelmoTarvin.ini に書き込めません"},
    };
    // Taken after the folders of the cases are made, so that any difference at the end comes from
    // the writes.
    const std::vector<std::wstring> before = TreeEntries(folder.Path());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Label);
        TIniFile ini(c.Path);
        // Each lambda has a type of its own; the plus turns them into plain function pointers of
        // one type, which the braced list needs to deduce its element type.
        const auto writes = {
            +[](TIniFile& file) { file.WriteInteger("Settings", "DelayTime", 10000); },
            +[](TIniFile& file) { file.WriteBool("Settings", "DisplayY2K", true); },
            +[](TIniFile& file) { file.WriteString("Settings", "IsY2K", "1"); },
        };
        for (const auto write : writes) {
            try {
                write(ini);
                ADD_FAILURE() << "the write did not throw";
            } catch (const EConvertError& error) {
                // Handlers are tried in order, so this one stands ahead of the general one: a
                // conversion error is reported as such whatever its message says.
                ADD_FAILURE() << "a conversion error: " << error.Message();
            } catch (const Exception& error) {
                EXPECT_EQ(error.Message(), c.Message);
            }
        }
        // The failed write tried 10000, so getting the default 30000 shows that the object does
        // not hold on to a value that never reached the disk.
        EXPECT_EQ(ini.ReadInteger("Settings", "DelayTime", 30000), 30000);
    }
    EXPECT_EQ(TreeEntries(folder.Path()), before);
}

}  // namespace
