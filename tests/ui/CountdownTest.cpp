// The day count to 2000/01/01 in the window: label, caption and title on
// each tick of the countdown timer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WindowTest.h"
#include "toolkit/Application.h"

using CountdownInTheWindow = WindowTest;

TEST_F(CountdownInTheWindow, EachTickShowsTheCountForTodayInLabelCaptionAndTitle)
{
    struct Case {
        TLocalDate Today;
        const char* Count;
    };
    const Case cases[] = {
        {{1999, 12, 30}, "2 days after"},  {{1999, 12, 31}, "It's tomorrow"}, {{2000, 1, 1}, "It's today"},
        {{2000, 1, 2}, "It's yesterday"},  {{2000, 1, 3}, "2 days before"},   {{1999, 9, 28}, "95 days after"},
        {{2025, 1, 1}, "9132 days before"},
    };
    StartWindow();
    EXPECT_EQ(Form().Y2KStamp().DayNumber, 730120);
    EXPECT_EQ(Form().Y2KStamp().TimeOfDay, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Count);
        Clock.Set(c.Today);
        TickCountdown();
        EXPECT_TRUE(IsWindowVisible(Form().StaticText1->Handle()));
        EXPECT_EQ(Form().StaticText1->Text(), c.Count);
        EXPECT_EQ(Form().Caption(), "Y2K");
        EXPECT_EQ(Application.Title(), c.Count);
    }
}

TEST_F(CountdownInTheWindow, ATickReplacesAResultAndCountsBehindTheHiddenLabel)
{
    StartWindow();
    TypeKeys("1999365");
    Enter();
    ASSERT_EQ(Form().StaticText1->Text(), "1999/12/31");
    TickCountdown();
    EXPECT_EQ(Form().StaticText1->Text(), "95 days after") << "the count replaces the result";

    // Hidden by a click while the delay runs; its end switches the count on.
    ClickLabel();
    TickDelay();
    ASSERT_TRUE(Form().Y2KTimer->Running());
    Clock.Set({1999, 12, 31});
    TickCountdown();
    EXPECT_FALSE(IsWindowVisible(Form().StaticText1->Handle()));
    EXPECT_EQ(Form().StaticText1->Text(), "It's tomorrow");
    EXPECT_EQ(Form().Caption(), "Y2K");
    EXPECT_EQ(Application.Title(), "It's tomorrow");
}

// A clock that the calendar cannot hold fails the count at creation and at
// every tick after. Each run of failures is reported once, so that the
// program is not buried under one error box a second; the count at creation
// and the first tick failing the same way are one run, however soon the user
// dismisses the first box (the end-to-end test sees one box as well).
TEST_F(CountdownInTheWindow, AClockTheCalendarCannotHoldIsReportedOncePerRunOfFailingTicks)
{
    const std::string failure = "日付に変換できない値が渡されました";
    struct Step {
        TLocalDate Today;
        size_t Reported;   // errors reported so far
        const char* Label;
    };
    const Step steps[] = {
        {{10000, 1, 1}, 1, nullptr},            // the count at creation failed the same way
        {{10000, 1, 1}, 1, nullptr},            // the same again: not reported
        {{10000, 1, 2}, 1, nullptr},
        {{1999, 12, 31}, 1, "It's tomorrow"},   // a tick without error ends the run
        {{10000, 1, 1}, 2, "It's tomorrow"},    // and the next failure is reported
        {{10000, 1, 1}, 2, "It's tomorrow"},
    };
    Clock.Set({10000, 1, 1});
    StartWindow();
    EXPECT_EQ(Errors, std::vector<std::string>{failure}) << "the first count, at creation";
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE("tick " + std::to_string(i + 1));
        Clock.Set(steps[i].Today);
        TickCountdown();
        EXPECT_EQ(Errors, std::vector<std::string>(steps[i].Reported, failure));
        if (steps[i].Label) {
            EXPECT_EQ(Form().StaticText1->Text(), steps[i].Label) << "a failed tick leaves the label as it was";
        }
        EXPECT_TRUE(Form().Y2KTimer->Running()) << "the countdown goes on";
    }
}
