// The countdown as the user sees it on the day the clock shows. ctest runs
// this driver under faketime at 1999/09/28 as well as on the real date: the
// program it starts inherits the faked clock, and the expected texts come
// from the driver's own clock either way.
#include <windows.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "CountdownOracle.h"
#include "CountingWindow.h"
#include "HostCommand.h"
#include "ProgramRun.h"
#include "TestName.h"

namespace vt::e2e {
namespace {

struct TDayCase
{
    int Year, Month, Day;
    const char* Text;
};

TEST(CountdownOracle, NamesTheDaysToY2KInTheFiveForms)
{
    constexpr std::array kCases{
        TDayCase{1999, 9, 28, "95 days after"},   TDayCase{1999, 12, 30, "2 days after"},
        TDayCase{1999, 12, 31, "It's tomorrow"},  TDayCase{2000, 1, 1, "It's today"},
        TDayCase{2000, 1, 2, "It's yesterday"},   TDayCase{2000, 1, 3, "2 days before"},
        TDayCase{2025, 1, 1, "9132 days before"}, TDayCase{1900, 3, 1, "36465 days after"},
    };
    for (const auto& day : kCases)
        EXPECT_EQ(ExpectedCountText(day.Year, day.Month, day.Day), day.Text)
            << day.Year << "/" << day.Month << "/" << day.Day;
}

// Set by the ctest entry that fakes the clock, as YYYY-MM-DD.
std::string FakedDate()
{
    wchar_t value[32] = {};
    const DWORD length = GetEnvironmentVariableW(L"VT_E2E_FAKED_DATE", value, 32);
    return length > 0 && length < 32 ? std::string(value, value + length) : std::string();
}

class Countdown : public TCountingWindow
{
};

TEST_F(Countdown, ShowsTheCountInLabelCaptionAndTitleFromTheStart)
{
    const std::string fakedDate = FakedDate();
    if (!fakedDate.empty()) {
        // The clock really is faked, so the count below is the faked day's.
        const SYSTEMTIME today = LocalToday();
        char shown[16];
        std::snprintf(shown, sizeof shown, "%04u-%02u-%02u", today.wYear, today.wMonth, today.wDay);
        ASSERT_EQ(std::string(shown), fakedDate);
    }

    TProgramRun& run = Start();
    run.Snapshot(fakedDate.empty() ? "started" : "started-on-" + fakedDate);
    ExpectTodaysCountShown();

    ASSERT_NO_FATAL_FAILURE(ExpectClosesWithExitCode0());
    EXPECT_EQ(run.SettingsLines(),
              (std::vector<std::string>{"[Settings]", "DelayTime=10000", "DisplayY2K=1", "IsY2K=1"}));
}

// A TZ variable that would put the C runtime's local date on another day
// than Windows' own: twelve hours behind before noon UTC, ahead after.
const wchar_t* TZMovingTheDay()
{
    SYSTEMTIME utc{};
    GetSystemTime(&utc);
    return utc.wHour < 12 ? L"ABC+12" : L"ABC-12";
}

// The label's inside, in screen pixels.
RECT LabelInside(HWND label)
{
    RECT inside{};
    GetClientRect(label, &inside);
    MapWindowPoints(label, nullptr, reinterpret_cast<POINT*>(&inside), 2);
    return inside;
}

// OCR may take one digit for another in a small serif face; what must match
// is the shape: every character there, on one line, words and blanks alike.
bool ReadsAs(const std::string& read, const std::string& text)
{
    if (read.size() != text.size())
        return false;
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    for (size_t i = 0; i < text.size(); ++i)
        if (read[i] != text[i] && !(digit(read[i]) && digit(text[i])))
            return false;
    return true;
}

TEST_F(Countdown, ShowsTheWholeCountOfTodayOnTheLabelWhateverTZSays)
{
    // Set here, it reaches the program's environment but not Wine's own clock.
    ASSERT_TRUE(SetEnvironmentVariableW(L"TZ", TZMovingTheDay()));
    TProgramRun& run = Start();
    SetEnvironmentVariableW(L"TZ", nullptr);

    ExpectTodaysCountShown();
    EXPECT_EQ(run.MessageBox(), nullptr) << "no error box for a day the calendar holds";

    const std::string fakedDate = FakedDate();
    run.Snapshot(fakedDate.empty() ? "whole-count" : "whole-count-on-" + fakedDate);
    // What a person reads on the label is the whole text, not its first line.
    const std::string label = run.LabelText();
    const std::string read = ReadScreenText(LabelInside(run.Label()), TestName() + "-label");
    EXPECT_TRUE(ReadsAs(read, label)) << "read \"" << read << "\" on a label of \"" << label << "\"";

    ExpectClosesWithExitCode0();
}

}  // namespace
}  // namespace vt::e2e
