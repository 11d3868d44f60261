// An entry that is no date ends in the error box, as a user meets it: owned
// by the program, captioned with its title, the message with its final ".",
// and the program going on once the box is dismissed.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "AppWindows.h"
#include "CountdownOracle.h"
#include "Input.h"
#include "ProgramFile.h"
#include "ProgramRun.h"
#include "TestName.h"

namespace vt::e2e {
namespace {

struct TImpossibleDate
{
    // Typed into the field and also used as the suffix of the test's name, so each entry has to be
    // unique and made of letters, digits or underscores.
    const char* Entry;
    const char* Shown;
};

class ErrorBox : public ::testing::TestWithParam<TImpossibleDate>
{
};

TEST_P(ErrorBox, ShowsTheConversionErrorAndTheProgramGoesOn)
{
    const std::string entry = GetParam().Entry;
    TProgramRun run(TestName(), ProgramFile());
    ASSERT_TRUE(BringToFront(run.Form()));
    ClickAt(ScreenCentre(run.Label()));
    // The click is handled in the other process, so wait until the label is gone before typing
    // into the field beneath it.
    ASSERT_TRUE(WaitUntil([&] { return !run.LabelShown(); }));

    // The label's text can be read while it is hidden. Comparing it again after the error shows
    // that the failed conversion wrote no result there.
    const std::string labelBefore = run.LabelText();
    TypeText(entry);
    // Enter follows only once the field holds the whole entry, so the message is about that entry
    // and not a part of it.
    ASSERT_TRUE(WaitUntil([&] { return run.FieldText() == entry; })) << run.FieldText();
    PressKey(VK_RETURN);

    HWND box = nullptr;
    // The lambda stores the handle by reference, so the poll that succeeds leaves the box in the
    // variable for the checks below.
    ASSERT_TRUE(WaitUntil([&] { return (box = run.MessageBox()) != nullptr; })) << "no message box (#32770)";
    run.Snapshot("error-box");
    EXPECT_EQ(WindowText(box), "VelmoTarvin") << "captioned with the title of the moment";
    EXPECT_EQ(GetWindow(box, GW_OWNER), run.Application());
    EXPECT_EQ(MessageText(box), GetParam().Shown);
    EXPECT_FALSE(IsWindowEnabled(run.Form())) << "the box is modal";

    ASSERT_TRUE(BringToFront(box));
    PressKey(VK_RETURN);
    EXPECT_TRUE(WaitUntil([&] { return run.MessageBox() == nullptr; })) << "Enter dismisses the box";
    EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(run.Form()) != FALSE; }));

    // Nothing changed, and the window goes on working.
    EXPECT_FALSE(run.LabelShown());
    EXPECT_EQ(run.LabelText(), labelBefore);
    EXPECT_EQ(run.FieldText(), entry);
    ASSERT_TRUE(BringToFront(run.Form()));
    PressKey(VK_ESCAPE);
    EXPECT_TRUE(WaitUntil([&] { return run.LabelShown() && run.Caption() == "Y2K"; }));
    EXPECT_EQ(run.LabelText(), ExpectedCountTextToday());

    PostMessageW(run.Form(), WM_CLOSE, 0, 0);
    const auto exitCode = run.WaitForExit();
    ASSERT_TRUE(exitCode.has_value());
    EXPECT_EQ(*exitCode, 0u);
}

TEST(SettingsWriteError, IsShownWithThePathAtTheEndAndTheProgramStillEndsWithCode0)
{
    TProgramRun run(TestName(), ProgramFile());
    // A folder where the settings file should be: not even root can write it.
    const std::filesystem::path settings = run.SettingsFile();
    ASSERT_TRUE(std::filesystem::create_directory(settings));
    // Taken before the close, as the box is later compared with the title that the window had
    // while it was still open.
    const std::string title = run.Title();

    // Posted rather than sent, so that the driver goes on at once and can find and dismiss the box
    // that closing brings up.
    PostMessageW(run.Form(), WM_CLOSE, 0, 0);
    HWND box = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (box = run.MessageBox()) != nullptr; })) << "no message box (#32770)";
    run.Snapshot("write-error");
    const std::u8string path = settings.u8string();
    EXPECT_EQ(MessageText(box), std::string(path.begin(), path.end()) + " に書き込めません.");
    EXPECT_EQ(WindowText(box), title) << "captioned with the title of the moment";
    EXPECT_FALSE(IsWindowVisible(run.Form())) << "the window is gone from the screen before the settings are written";

    // Stands for a press of OK without needing the box in front, unlike the Enter key in the test
    // above.
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    const auto exitCode = run.WaitForExit();
    ASSERT_TRUE(exitCode.has_value()) << "the program did not end";
    EXPECT_EQ(*exitCode, 0u);
    EXPECT_TRUE(std::filesystem::is_directory(settings));
    EXPECT_TRUE(std::filesystem::is_empty(settings)) << "nothing written";
}

// 1999 is no leap year, so February 30 fails in both forms. The message keeps the year as typed:
// six digits give '99/02/30', eight give '1999/02/30'.
INSTANTIATE_TEST_SUITE_P(Entries, ErrorBox,
                         ::testing::Values(TImpossibleDate{"990230", "'99/02/30' は日付ではありません."},
                                           TImpossibleDate{"19990230", "'1999/02/30' は日付ではありません."}),
                         [](const auto& date) { return std::string(date.param.Entry); });

}  // namespace
}  // namespace vt::e2e
