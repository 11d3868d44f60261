// The settings file beside the exe as the window sees it: what each file
// gives the window when it opens, and what the program's end writes back.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "WindowTest.h"
#include "base/Handles.h"
#include "base/WideText.h"

namespace {

// A file in the layout the profile functions write: CRLF, no blanks.
std::string Ini(const std::string& delayTime, const std::string& displayY2K, const std::string& isY2K)
{
    // Tables pass the result both as the file to read and as the text expected after the end, and
    // the comparison is of the whole text, so key order and line ends count as much as the values.
    return "[Settings]\r\nDelayTime=" + delayTime + "\r\nDisplayY2K=" + displayY2K + "\r\nIsY2K=" + isY2K + "\r\n";
}

// Also what a file with an unusable value turns into: DelayTime=10000ms opens as 10000, and the
// end writes that value in its place.
const std::string Defaults = Ini("10000", "1", "1");

// Rows are filled by position, so a new field needs its place in each row. DelayTime to
// TwoDigitYears describe the window just after opening, before During is carried out; Saved
// describes the file after the end.
struct TSettingsCase {
    const char* Name;
    // nullopt means no file at all, and the check after opening then expects that there is still
    // none.
    std::optional<std::string> File;
    std::int32_t DelayTime;
    long MarkedDelay;           // the Tag of the one delay item marked; 0 for none
    bool Countdown;
    bool TwoDigitYears;
    std::vector<TStep> During;  // what the user does before the end
    std::string Saved;
};

std::vector<TSettingsCase> SettingsCases()
{
    // Only the two values that the save changes differ between the two.
    const std::string head = "; written by the user\r\n[Window]\r\nLeft=120\r\n[Settings]\r\n; the program's own\r\n";
    const std::string middle = "\r\nColour=blue\r\n";
    const std::string tail = "\r\nIsY2K=0\r\n[Other]\r\nName=x\r\n";
    // $7530 is hexadecimal: 7*4096 + 5*256 + 3*16 = 30000. The word false is no number, so
    // DisplayY2K falls back to 1, while IsY2K=0 is read and kept.
    const std::string kept = head + "DelayTime=$7530" + middle + "DisplayY2K=false" + tail;
    const std::string keptSaved = head + "DelayTime=30000" + middle + "DisplayY2K=1" + tail;
    // The range rows sit at the edges of a signed 32-bit value: 2147483648 is one more than fits
    // and gives the default, -2147483648 just fits. In the last row the window opens with 15000
    // and no mark, and only the later choice, 30000, reaches the file.
    return {
        {"no file: the defaults, written at the first end", std::nullopt, 10000, 10000, true, true, {}, Defaults},
        {"30000", Ini("30000", "1", "1"), 30000, 30000, true, true, {}, Ini("30000", "1", "1")},
        {"15000: no delay item marked", Ini("15000", "1", "1"), 15000, 0, true, true, {}, Ini("15000", "1", "1")},
        {"0: no delay item marked", Ini("0", "1", "1"), 0, 0, true, true, {}, Ini("0", "1", "1")},
        {"0x7530 is 30000", Ini("0x7530", "1", "1"), 30000, 30000, true, true, {}, Ini("30000", "1", "1")},
        {"$7530 is 30000", Ini("$7530", "1", "1"), 30000, 30000, true, true, {}, Ini("30000", "1", "1")},
        {"10000ms is invalid", Ini("10000ms", "1", "1"), 10000, 10000, true, true, {}, Defaults},
        {"1e4 is invalid", Ini("1e4", "1", "1"), 10000, 10000, true, true, {}, Defaults},
        {"10 000 is invalid", Ini("10 000", "1", "1"), 10000, 10000, true, true, {}, Defaults},
        {"a sign alone is invalid", Ini("+", "1", "1"), 10000, 10000, true, true, {}, Defaults},
        {"an empty value is invalid", Ini("", "1", "1"), 10000, 10000, true, true, {}, Defaults},
        {"2147483648 is out of range", Ini("2147483648", "1", "1"), 10000, 10000, true, true, {}, Defaults},
        {"-2147483648 is read as it is", Ini("-2147483648", "1", "1"), INT32_MIN, 0, true, true, {},
         Ini("-2147483648", "1", "1")},
        {"DisplayY2K 0: the countdown off", Ini("10000", "0", "1"), 10000, 10000, false, true, {},
         Ini("10000", "0", "1")},
        {"DisplayY2K 2 is on", Ini("10000", "2", "1"), 10000, 10000, true, true, {}, Defaults},
        {"DisplayY2K -1 is on", Ini("10000", "-1", "1"), 10000, 10000, true, true, {}, Defaults},
        {"DisplayY2K false is invalid, so on", Ini("10000", "false", "1"), 10000, 10000, true, true, {}, Defaults},
        {"IsY2K 0: the two-digit-year option off", Ini("10000", "1", "0"), 10000, 10000, true, false, {},
         Ini("10000", "1", "0")},
        {"other sections, keys and comments stay as they were", kept, 30000, 30000, true, false, {}, keptSaved},
        {"the menu's choices are written at the end", std::nullopt, 10000, 10000, true, true,
         {MenuChoice(&TFTarvin::N60Sec, "60 Sec."), CtrlY(), CtrlK()}, Ini("60000", "0", "0")},
        {"a delay item chosen, then another", Ini("15000", "1", "1"), 15000, 0, true, true,
         {MenuChoice(&TFTarvin::N10Sec, "10 Sec."), MenuChoice(&TFTarvin::N30Sec, "30 Sec.")},
         Ini("30000", "1", "1")},
    };
}

// A folder where the settings file should be: not even root writes it as
// a file. Gone again with the object.
class TFolderInTheWay {
public:
    explicit TFolderInTheWay(std::wstring path) : FPath(std::move(path))
    {
        // CreateDirectoryW fails where a file of that name exists, so it goes first. With no file
        // the deletion fails too, which does not matter: FMade tells whether the folder came
        // about.
        DeleteFileW(FPath.c_str());
        FMade = CreateDirectoryW(FPath.c_str(), nullptr) != FALSE;
    }
    // RemoveDirectoryW removes only an empty folder, so anything put inside would keep it on the
    // disk.
    ~TFolderInTheWay() { RemoveDirectoryW(FPath.c_str()); }
    // A copy would remove the folder while the first object still relies on it.
    TFolderInTheWay(const TFolderInTheWay&) = delete;
    TFolderInTheWay& operator=(const TFolderInTheWay&) = delete;
    bool Made() const { return FMade; }
    bool StillEmptyFolder() const
    {
        const DWORD attributes = GetFileAttributesW(FPath.c_str());
        // INVALID_FILE_ATTRIBUTES has all bits set, the directory bit included, so a missing path
        // would pass as a folder without the first comparison.
        return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) &&
               PathIsEmptyFolder();
    }

private:
    bool PathIsEmptyFolder() const
    {
        WIN32_FIND_DATAW entry;
        // The pattern \* lists what is in the folder; the bare path would find the folder itself.
        const TFindHandle find(FindFirstFileW((FPath + L"\\*").c_str(), &entry));
        if (!find)
            return false;
        // FindFirstFileW has already delivered one entry, so the count starts at 1. One file
        // inside would bring it to 3.
        int entries = 1;
        while (FindNextFileW(find.Get(), &entry))
            ++entries;
        return entries == 2;   // "." and ".."
    }

    std::wstring FPath;
    bool FMade = false;
};

} // namespace

using SettingsBesideTheExe = WindowTest;

// Each row goes through a whole run: open, compare, act, end, compare the file. The checks are
// EXPECTs, so a failing row does not stop those after it, and the trace names the row.
TEST_F(SettingsBesideTheExe, WhatTheFileGivesTheWindowAndWhatTheEndWritesBack)
{
    for (const TSettingsCase& c : SettingsCases()) {
        SCOPED_TRACE(c.Name);
        StartWindow(c.File);
        TFTarvin& form = Form();
        EXPECT_EQ(form.DelayTime(), c.DelayTime);
        // MarkedDelay 0 equals none of the three values, so the same comparisons also cover the
        // rows without a mark.
        EXPECT_EQ(form.N10Sec->Checked, c.MarkedDelay == 10000);
        EXPECT_EQ(form.N30Sec->Checked, c.MarkedDelay == 30000);
        EXPECT_EQ(form.N60Sec->Checked, c.MarkedDelay == 60000);
        EXPECT_EQ(form.PMY2K->Checked, c.Countdown);
        EXPECT_EQ(form.PMIsY2K->Checked, c.TwoDigitYears);
        EXPECT_EQ(IsWindowVisible(form.StaticText1->Handle()) != FALSE, c.Countdown) << "the label shows the count";
        EXPECT_EQ(form.StaticText1->Text(), c.Countdown ? "95 days after" : "");
        EXPECT_EQ(form.Y2KTimer->Running(), c.Countdown);
        // Must come before the steps and the end, while the file can only hold what the row put
        // there.
        EXPECT_EQ(SettingsText(), c.File) << "the load writes nothing";
        Do(c.During);
        // Asked again after the steps: choosing 10 Sec. and then 30 Sec. must leave the first item
        // unmarked.
        for (TMenuItem* item : {form.N10Sec, form.N30Sec, form.N60Sec})
            EXPECT_EQ(item->Checked, item->Tag == form.DelayTime()) << item->Name << ": only the delay in use marked";
        EndWindow();
        EXPECT_EQ(SettingsText(), c.Saved);
        EXPECT_TRUE(Errors.empty());
    }
}

TEST_F(SettingsBesideTheExe, ANegativeDelayReachesTheDelayTimerAsItsUnsignedReading)
{
    StartWindow(Ini("-1", "1", "1"));
    // Had -1 been replaced by the default, the rest would test an ordinary delay, so the test
    // stops here.
    ASSERT_EQ(Form().DelayTime(), -1);
    ClickLabel();
    // Four digits of year, then the day of the year: day 365 of 1999, which has no leap day, is
    // 1999/12/31.
    TypeKeys("1999365");
    Enter();
    EXPECT_EQ(Form().StaticText1->Text(), "1999/12/31");
    // -1 as an unsigned 32-bit number is 2^32 - 1 = 4294967295. The form keeps the signed value,
    // and so does the file below.
    EXPECT_EQ(Form().DelayTimer->Interval(), 4294967295u);
    EXPECT_TRUE(Form().DelayTimer->Enabled());
    EXPECT_TRUE(Form().DelayTimer->Running());
    EXPECT_TRUE(Errors.empty());
    EndWindow();
    EXPECT_EQ(SettingsText(), Ini("-1", "1", "1"));
}

TEST_F(SettingsBesideTheExe, AFileThatCannotBeWrittenIsReportedOnceAndLeftAsItWas)
{
    StartWindow();
    // Made after the window has opened, so that only the write at the end meets the folder. It
    // lives until the test returns, past the last check.
    const TFolderInTheWay folder(SettingsFile());
    ASSERT_TRUE(folder.Made());
    EndWindow();
    // Comparing the whole vector checks the number of reports too: a second one would fail.
    EXPECT_EQ(Errors, std::vector<std::string>{Narrow(SettingsFile()) + " に書き込めません"});
    EXPECT_TRUE(folder.StillEmptyFolder());
}
