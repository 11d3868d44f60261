// Conversions as the user makes them: digits typed into the field, Enter,
// the result in the label or the conversion error reported.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WindowTest.h"

namespace {

// One entry with the date and option it is converted under. Label and Error are both empty for an
// entry that Enter refuses, such as the four digits "1234", which beeps twice.
struct TConversion {
    TLocalDate Today;
    bool TwoDigitYears;         // the " 00-50 is Y2K" option
    const char* Entry;
    std::string Label;          // empty: the label keeps what it showed
    std::string Error;          // empty: none
    std::vector<UINT> Beeps;
};

const TLocalDate In1999{1999, 9, 28};
const TLocalDate In2024{2024, 6, 1};

// With the option off, a two-digit year takes today's century: "000301" in 1999 is 1900/03/01, day
// 31 + 28 + 1 = 60, as 1900 is no leap year. A day number may run past its year: "9999999" is day
// 999 of 9999, less 365 and 366 leaves day 268 of 10001, which is 09/25.
const TConversion Conversions[] = {
    {In1999, true, "1999365", "1999/12/31", "", {WM_CHAR}},
    {In1999, true, "991231", "365", "", {WM_CHAR}},
    {In1999, true, "00001", "2000/01/01", "", {WM_CHAR}},
    {In1999, false, "00001", "1900/01/01", "", {WM_CHAR}},
    {In1999, false, "000301", "60", "", {WM_CHAR}},
    {In1999, true, "9999999", "10001/09/25", "", {WM_CHAR}},
    {In1999, true, "0100001", "0100/01/01", "", {WM_CHAR}},
    {In2024, true, "99001", "2099/01/01", "", {WM_CHAR}},
    {In2024, false, "00001", "2000/01/01", "", {WM_CHAR}},
    {In1999, true, "990230", "", "'99/02/30' は日付ではありません", {WM_CHAR}},
    {In1999, false, "010229", "", "'1/02/29' は日付ではありません", {WM_CHAR}},
    {In1999, true, "00000101", "", "'0000/01/01' は日付ではありません", {WM_CHAR}},
    {In1999, true, "1234", "", "", {WM_KEYDOWN, WM_CHAR}},
};

} // namespace

using ConversionsInTheWindow = WindowTest;

TEST_F(ConversionsInTheWindow, EnterShowsTheResultOrReportsTheErrorAndChangesNothingElse)
{
    StartWindow();
    for (const TConversion& c : Conversions) {
        SCOPED_TRACE(std::string(c.Entry) + (c.TwoDigitYears ? ", 00-50 is Y2K" : "") + ", today " +
                     std::to_string(c.Today.Year));
        Clock.Set(c.Today);
        // One window serves all the rows, so the option carries over from the row before and is
        // toggled only when it differs.
        if (Form().PMIsY2K->Checked != c.TwoDigitYears)
            Do(CtrlK());
        ASSERT_EQ(Form().PMIsY2K->Checked, c.TwoDigitYears);
        SetField(c.Entry);
        // Taken after the field is filled, so that any difference from here on comes from Enter
        // alone.
        const TWindowState before = State();
        Errors.clear();
        BeepMessages.clear();
        Enter();
        EXPECT_EQ(BeepMessages, c.Beeps);
        if (c.Label.empty()) {
            EXPECT_EQ(State(), before) << "label text and visibility, timers, field: all as they were";
        } else {
            // Only the label and the delay may change. An earlier row may have left the delay
            // running already, so it is set here rather than assumed to be off.
            TWindowState expected = before;
            expected.LabelShown = true;
            expected.LabelText = c.Label;
            expected.Delay = {true, 10000, true};
            EXPECT_EQ(State(), expected);
        }
        EXPECT_EQ(Errors, c.Error.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.Error});
    }
}
