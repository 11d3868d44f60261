#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestFiles.h"
#include "profile/IniFile.h"
#include "base/WideText.h"

namespace {

// What a save does to a file that holds more than the program's own keys.
void Save(TIniFile& ini)
{
    ini.WriteInteger("Settings", "DelayTime", 30000);
    ini.WriteBool("Settings", "DisplayY2K", false);
    ini.WriteBool("Settings", "IsY2K", true);
}

const wchar_t* const KeptBefore = L"; Velmo Tarvin\r\n[Window]\r\nLeft=120\r\nTop=80\r\n[settings]\r\nComment=kept\r\n";
const wchar_t* const KeptAfter = L"[Other]\r\nName=値 (あたい)\r\n; the end\r\n";

// A file in the profile functions' own layout (CRLF, no blank lines, no
// blanks around "=") keeps every byte but the program's key lines, in
// whichever encoding it came: the existing key line is rewritten in place
// under its own spelling, the new keys close the section.
TEST(TIniFile, WritesLeaveEveryOtherByteOfTheFile)
{
    const std::wstring before = std::wstring(KeptBefore) + L"delaytime=5\r\n" + KeptAfter;
    const std::wstring after = std::wstring(KeptBefore) + L"delaytime=30000\r\nDisplayY2K=0\r\nIsY2K=1\r\n" + KeptAfter;
    const std::wstring asciiBefore = L"[Window]\r\nLeft=120\r\n[settings]\r\ndelaytime=5\r\n[Other]\r\nName=x\r\n";
    const std::wstring asciiAfter =
        L"[Window]\r\nLeft=120\r\n[settings]\r\ndelaytime=30000\r\nDisplayY2K=0\r\nIsY2K=1\r\n[Other]\r\nName=x\r\n";
    const struct {
        const char* Label;
        std::string Before;
        std::string After;
    } cases[] = {
        {"ANSI", Narrow(asciiBefore), Narrow(asciiAfter)},
        {"UTF-16 with byte-order mark", Utf16FileBytes(before), Utf16FileBytes(after)},
        {"UTF-8 with byte-order mark", "\xEF\xBB\xBF" + Narrow(before), "\xEF\xBB\xBF" + Narrow(after)},
    };
    const TTempFolder folder;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.Label);
        const std::wstring path = folder.Path() + L"\\kept" + std::to_wstring(i) + L".ini";
        WriteBytes(path, c.Before);
        TIniFile ini(path);
        Save(ini);
        EXPECT_EQ(ReadBytes(path), c.After);
        EXPECT_EQ(ini.ReadInteger("Settings", "DelayTime", 0), 30000);
        EXPECT_FALSE(ini.ReadBool("Settings", "DisplayY2K", true));
        EXPECT_TRUE(ini.ReadBool("Settings", "IsY2K", false));
    }
}

std::vector<std::string> TrimmedLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        const auto first = line.find_first_not_of(" \t\r");
        if (first != std::string::npos)
            lines.push_back(line.substr(first, line.find_last_not_of(" \t\r") - first + 1));
    }
    return lines;
}

// A file written by hand (LF line ends, blank lines, blanks around "=",
// indented comments) may come back in the profile functions' own layout,
// but every section, key, value and comment in it stays.
TEST(TIniFile, WritesKeepEverySectionKeyAndCommentOfAHandWrittenFile)
{
    const std::string before =
        "; written by hand\n"
        "\n"
        "[Window]\n"
        "Left = 120\n"
        "  ; indented\n"
        "\n"
        "[Settings]\n"
        "DelayTime = 5\n"
        "Comment=kept\n"
        "\n"
        "[Other]\n"
        "Name=x";
    const TTempFolder folder;
    const std::wstring path = folder.Path() + L"\\VelmoTarvin.ini";
    WriteBytes(path, before);
    TIniFile ini(path);
    Save(ini);

    EXPECT_EQ(ini.ReadInteger("Settings", "DelayTime", 0), 30000);
    EXPECT_FALSE(ini.ReadBool("Settings", "DisplayY2K", true));
    EXPECT_TRUE(ini.ReadBool("Settings", "IsY2K", false));
    EXPECT_EQ(ini.ReadString("Window", "Left", ""), "120");
    EXPECT_EQ(ini.ReadString("Settings", "Comment", ""), "kept");
    EXPECT_EQ(ini.ReadString("Other", "Name", ""), "x");

    // The lines that are not key lines, in their order.
    const std::vector<std::string> kept = {"; written by hand", "[Window]", "; indented", "[Settings]", "[Other]"};
    std::vector<std::string> found;
    for (const std::string& line : TrimmedLines(ReadBytes(path).value_or("")))
        if (line.find('=') == std::string::npos)
            found.push_back(line);
    EXPECT_EQ(found, kept);
}

}  // namespace
