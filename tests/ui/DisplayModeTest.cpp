// The window's display modes: for every transition, the window is brought
// into the mode it starts from by real events, the event arrives as its real
// message, and everything a user sees is checked.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "WindowTest.h"
#include "toolkit/Application.h"

namespace {

// From 1999/09/28 there are 2 days left in September, then 31 + 30 + 31 for the months to December
// and 1 more to January 1st: 95. Rows that move the clock spell out their own text instead.
const std::string Count = "95 days after";   // the clock's default day, 1999/09/28
// The middle value is the interval in milliseconds, which a stopped timer keeps, so the off states
// still name 1000 and 10000. The two flags agree in all five constants.
constexpr TTimerState CountOn{true, 1000, true};
constexpr TTimerState CountOff{false, 1000, false};
constexpr TTimerState DelayOff{false, 10000, false};
constexpr TTimerState DelayOn{true, 10000, true};
// Expected only once a conversion has started a delay after 60 seconds was chosen. Choosing it
// during a running delay changes DelayTime to 60000 at once, while the timer itself still has to
// match DelayOn with its 10000.
constexpr TTimerState Delay60On{true, 60000, true};
constexpr bool OptionOn = true;
constexpr bool OptionOff = false;

// One row of the table: a start, the steps that lead to the mode under test, the single event, and
// all that must hold afterwards. Reach must pass without an error, because the test stops if one
// is reported before the event. Beeps and Errors cover the event alone, so a conversion among the
// Reach steps adds nothing to them.
struct TTransition {
    const char* Name;
    bool OptionAtStart;         // the countdown option in the settings file
    std::vector<TStep> Reach;   // from the start into the mode the row starts from
    // Left empty by the two start rows, which check the state that start-up itself leaves behind.
    TStep Event;
    TWindowState Expected;
    // An entry that converts gives 1, and so does one that ends in a conversion error; the refused
    // four digits give 2. Steps other than Enter give 0.
    int Beeps;                  // during the event
    // The default lets a row that expects no error end with its beep count.
    std::vector<std::string> Errors = {};
};

// In Countdown mode the label shows and the countdown runs; in Entry mode the label is hidden; in
// Result mode the label holds a conversion and the countdown is off until the delay ends; in Held
// mode the label shows with both timers off. Caption and title do not tell the mode: a result
// reached from Entry mode stands under the program's own title, one reached from Held mode under
// "Y2K" and the old count. They change with a count or a click on the label, not with a
// conversion.
std::vector<TTransition> Transitions()
{
    // The same key serves every converting row; what it does depends on the field. The result
    // steps below click the label first because those rows start with the option on: without the
    // click the countdown would run on and the next tick would replace the result. Rows with the
    // option off start in Entry mode, so they type and convert without a click.
    const TStep convert = EnterKey();
    // Result mode: the label clicked away, an entry converted.
    const std::vector<TStep> result{LabelClick(), Typing("1999365"), convert};
    // Takes the steps by value, so result itself stays as it is for the other rows. For example,
    // result followed by Backspace and "4" turns the field from 1999365 into 1999364, day 364, and
    // Enter then shows 1999/12/30. With "51" instead the field becomes 19993651, which is read as
    // year, month 36 and day 51 and fails.
    auto then = [](std::vector<TStep> steps, std::initializer_list<TStep> more) {
        steps.insert(steps.end(), more);
        return steps;
    };
    // The countdown option takes effect at start, when a delay ends and on Escape, not when it is
    // toggled. Switched off in Countdown mode, it leaves the countdown running until the delay's
    // end or Escape stops it. The end of a delay only switches the countdown on or off: label,
    // caption and title keep their text until the next count tick, whereas Escape shows a fresh
    // count at once. Neither a click on the label nor a second conversion with the same delay time
    // ends or renews a running delay. Escape leaves typed digits in the field.
    return {
        {"start with the option on: Countdown mode, the count at once", OptionOn, {}, {},
         {.LabelShown = true, .LabelText = Count, .Countdown = CountOn, .Delay = DelayOff,
          .Caption = "Y2K", .Title = Count, .Field = "",
          .CountdownOption = OptionOn, .DelayTime = 10000}, 0},
        {"start with the option off: Entry mode, the field empty", OptionOff, {}, {},
         {.LabelShown = false, .LabelText = "", .Countdown = CountOff, .Delay = DelayOff,
          .Caption = "Velmo Tarvin", .Title = "VelmoTarvin", .Field = "",
          .CountdownOption = OptionOff, .DelayTime = 10000}, 0},

        {"Countdown mode, click on the label: Entry mode", OptionOn, {}, LabelClick(),
         {.LabelShown = false, .LabelText = Count, .Countdown = CountOff, .Delay = DelayOff,
          .Caption = "Velmo Tarvin", .Title = "VelmoTarvin", .Field = "",
          .CountdownOption = OptionOn, .DelayTime = 10000}, 0},
        {"Countdown mode, Enter converts: the result shows, the delay starts, the count runs on", OptionOn,
         {Typing("1999365")}, convert,
         {.LabelShown = true, .LabelText = "1999/12/31", .Countdown = CountOn, .Delay = DelayOn,
          .Caption = "Y2K", .Title = Count, .Field = "1999365",
          .CountdownOption = OptionOn, .DelayTime = 10000}, 1},
        {"Countdown mode after a conversion: the next count tick replaces the result", OptionOn,
         {Typing("1999365"), convert}, CountdownTick(),
         {.LabelShown = true, .LabelText = Count, .Countdown = CountOn, .Delay = DelayOn,
          .Caption = "Y2K", .Title = Count, .Field = "1999365",
          .CountdownOption = OptionOn, .DelayTime = 10000}, 0},
        {"Countdown mode after a conversion, the delay ends with the option on: Countdown mode goes on", OptionOn,
         {Typing("1999365"), convert}, DelayEnds(),
         {.LabelShown = true, .LabelText = "1999/12/31", .Countdown = CountOn, .Delay = DelayOff,
          .Caption = "Y2K", .Title = Count, .Field = "1999365",
          .CountdownOption = OptionOn, .DelayTime = 10000}, 0},
        {"Countdown mode, Escape: the count at once, Countdown mode goes on", OptionOn, {ClockAt(1999, 12, 31)},
         EscapeKey(),
         {.LabelShown = true, .LabelText = "It's tomorrow", .Countdown = CountOn, .Delay = DelayOff,
          .Caption = "Y2K", .Title = "It's tomorrow", .Field = "",
          .CountdownOption = OptionOn, .DelayTime = 10000}, 0},
        {"Countdown mode, the option switched off: nothing changes at once", OptionOn, {}, CtrlY(),
         {.LabelShown = true, .LabelText = Count, .Countdown = CountOn, .Delay = DelayOff,
          .Caption = "Y2K", .Title = Count, .Field = "",
          .CountdownOption = OptionOff, .DelayTime = 10000}, 0},
        {"Countdown mode, option switched off: the count runs on until a delay ends, then Held mode", OptionOn,
         {CtrlY(), Typing("1999365"), convert, CountdownTick()}, DelayEnds(),
         {.LabelShown = true, .LabelText = Count, .Countdown = CountOff, .Delay = DelayOff,
          .Caption = "Y2K", .Title = Count, .Field = "1999365",
          .CountdownOption = OptionOff, .DelayTime = 10000}, 0},
        {"Countdown mode, option switched off, Escape: Held mode with a fresh count", OptionOn,
         {CtrlY(), ClockAt(1999, 12, 30)}, EscapeKey(),
         {.LabelShown = true, .LabelText = "2 days after", .Countdown = CountOff, .Delay = DelayOff,
          .Caption = "Y2K", .Title = "2 days after", .Field = "",
          .CountdownOption = OptionOff, .DelayTime = 10000}, 0},
        {"Countdown mode, Enter with four digits: two beeps and no change", OptionOn, {Typing("1234")}, convert,
         {.LabelShown = true, .LabelText = Count, .Countdown = CountOn, .Delay = DelayOff,
          .Caption = "Y2K", .Title = Count, .Field = "1234",
          .CountdownOption = OptionOn, .DelayTime = 10000}, 2},

        {"Entry mode, Enter converts: Result mode", OptionOn, {LabelClick(), Typing("1999365")}, convert,
         {.LabelShown = true, .LabelText = "1999/12/31", .Countdown = CountOff, .Delay = DelayOn,
          .Caption = "Velmo Tarvin", .Title = "VelmoTarvin", .Field = "1999365",
          .CountdownOption = OptionOn, .DelayTime = 10000}, 1},
        {"Entry mode, Escape with the option on: Countdown mode", OptionOn, {LabelClick(), ClockAt(2000, 1, 1)},
         EscapeKey(),
         {.LabelShown = true, .LabelText = "It's today", .Countdown = CountOn, .Delay = DelayOff,
          .Caption = "Y2K", .Title = "It's today", .Field = "",
          .CountdownOption = OptionOn, .DelayTime = 10000}, 0},
        {"Entry mode, Escape with the option off: Held mode with the count", OptionOff, {}, EscapeKey(),
         {.LabelShown = true, .LabelText = Count, .Countdown = CountOff, .Delay = DelayOff,
          .Caption = "Y2K", .Title = Count, .Field = "",
          .CountdownOption = OptionOff, .DelayTime = 10000}, 0},

        {"Result mode, the delay ends with the option on: the count is switched on", OptionOn, result, DelayEnds(),
         {.LabelShown = true, .LabelText = "1999/12/31", .Countdown = CountOn, .Delay = DelayOff,
          .Caption = "Velmo Tarvin", .Title = "VelmoTarvin", .Field = "1999365",
          .CountdownOption = OptionOn, .DelayTime = 10000}, 0},
        {"Result mode after its delay, the first count tick: Countdown mode", OptionOn, then(result, {DelayEnds()}),
         CountdownTick(),
         {.LabelShown = true, .LabelText = Count, .Countdown = CountOn, .Delay = DelayOff,
          .Caption = "Y2K", .Title = Count, .Field = "1999365",
          .CountdownOption = OptionOn, .DelayTime = 10000}, 0},
        {"Result mode, the delay ends with the option off: Held mode with the result", OptionOff,
         {Typing("1999365"), convert}, DelayEnds(),
         {.LabelShown = true, .LabelText = "1999/12/31", .Countdown = CountOff, .Delay = DelayOff,
          .Caption = "Velmo Tarvin", .Title = "VelmoTarvin", .Field = "1999365",
          .CountdownOption = OptionOff, .DelayTime = 10000}, 0},
        {"Result mode, Enter converts again: the new result for the rest of the same delay", OptionOn,
         then(result, {BackspaceKey(), Typing("4")}), convert,
         {.LabelShown = true, .LabelText = "1999/12/30", .Countdown = CountOff, .Delay = DelayOn,
          .Caption = "Velmo Tarvin", .Title = "VelmoTarvin", .Field = "1999364",
          .CountdownOption = OptionOn, .DelayTime = 10000}, 1},
        {"Result mode, two conversions within one delay: one delay end hands back to the count", OptionOn,
         then(result, {BackspaceKey(), Typing("4"), convert}), DelayEnds(),
         {.LabelShown = true, .LabelText = "1999/12/30", .Countdown = CountOn, .Delay = DelayOff,
          .Caption = "Velmo Tarvin", .Title = "VelmoTarvin", .Field = "1999364",
          .CountdownOption = OptionOn, .DelayTime = 10000}, 0},
        {"Result mode, 60 seconds chosen: the running delay keeps its 10 seconds", OptionOn, result,
         MenuChoice(&TFTarvin::N60Sec, "60 Sec."),
         {.LabelShown = true, .LabelText = "1999/12/31", .Countdown = CountOff, .Delay = DelayOn,
          .Caption = "Velmo Tarvin", .Title = "VelmoTarvin", .Field = "1999365",
          .CountdownOption = OptionOn, .DelayTime = 60000}, 0},
        {"Result mode, 60 seconds chosen, Enter converts again: the delay starts anew with 60 seconds", OptionOn,
         then(result, {MenuChoice(&TFTarvin::N60Sec, "60 Sec."), BackspaceKey(), Typing("4")}), convert,
         {.LabelShown = true, .LabelText = "1999/12/30", .Countdown = CountOff, .Delay = Delay60On,
          .Caption = "Velmo Tarvin", .Title = "VelmoTarvin", .Field = "1999364",
          .CountdownOption = OptionOn, .DelayTime = 60000}, 1},
        {"60 seconds chosen during a delay: the next conversion's delay is 60 seconds", OptionOn,
         then(result, {MenuChoice(&TFTarvin::N60Sec, "60 Sec."), DelayEnds(), BackspaceKey(), Typing("4")}), convert,
         {.LabelShown = true, .LabelText = "1999/12/30", .Countdown = CountOn, .Delay = Delay60On,
          .Caption = "Velmo Tarvin", .Title = "VelmoTarvin", .Field = "1999364",
          .CountdownOption = OptionOn, .DelayTime = 60000}, 1},
        {"Result mode, Escape with the option on: Countdown mode", OptionOn, then(result, {ClockAt(2000, 1, 2)}),
         EscapeKey(),
         {.LabelShown = true, .LabelText = "It's yesterday", .Countdown = CountOn, .Delay = DelayOff,
          .Caption = "Y2K", .Title = "It's yesterday", .Field = "1999365",
          .CountdownOption = OptionOn, .DelayTime = 10000}, 0},
        {"Result mode, Escape with the option off: Held mode with the count", OptionOff,
         {Typing("1999365"), convert, ClockAt(2000, 1, 3)}, EscapeKey(),
         {.LabelShown = true, .LabelText = "2 days before", .Countdown = CountOff, .Delay = DelayOff,
          .Caption = "Y2K", .Title = "2 days before", .Field = "1999365",
          .CountdownOption = OptionOff, .DelayTime = 10000}, 0},
        {"Result mode, click on the label: Entry mode while the delay runs on", OptionOn, result, LabelClick(),
         {.LabelShown = false, .LabelText = "1999/12/31", .Countdown = CountOff, .Delay = DelayOn,
          .Caption = "Velmo Tarvin", .Title = "VelmoTarvin", .Field = "1999365",
          .CountdownOption = OptionOn, .DelayTime = 10000}, 0},
        {"Result mode clicked away, the delay ends: the count switched on behind the field", OptionOn,
         then(result, {LabelClick()}), DelayEnds(),
         {.LabelShown = false, .LabelText = "1999/12/31", .Countdown = CountOn, .Delay = DelayOff,
          .Caption = "Velmo Tarvin", .Title = "VelmoTarvin", .Field = "1999365",
          .CountdownOption = OptionOn, .DelayTime = 10000}, 0},
        {"Result mode clicked away, after the delay: caption and title follow the count, the field stays",
         OptionOn, then(result, {LabelClick(), DelayEnds()}), CountdownTick(),
         {.LabelShown = false, .LabelText = Count, .Countdown = CountOn, .Delay = DelayOff,
          .Caption = "Y2K", .Title = Count, .Field = "1999365",
          .CountdownOption = OptionOn, .DelayTime = 10000}, 0},
        {"Result mode, a conversion error: no change, the error reported", OptionOn,
         then(result, {BackspaceKey(), Typing("51")}), convert,
         {.LabelShown = true, .LabelText = "1999/12/31", .Countdown = CountOff, .Delay = DelayOn,
          .Caption = "Velmo Tarvin", .Title = "VelmoTarvin", .Field = "19993651",
          .CountdownOption = OptionOn, .DelayTime = 10000}, 1,
         {"'1999/36/51' は日付ではありません"}},
        {"Result mode, the two-digit-year option toggled: no change of mode", OptionOn, result, CtrlK(),
         {.LabelShown = true, .LabelText = "1999/12/31", .Countdown = CountOff, .Delay = DelayOn,
          .Caption = "Velmo Tarvin", .Title = "VelmoTarvin", .Field = "1999365",
          .CountdownOption = OptionOn, .DelayTime = 10000}, 0},

        {"Held mode, click on the label: Entry mode", OptionOff, {EscapeKey()}, LabelClick(),
         {.LabelShown = false, .LabelText = Count, .Countdown = CountOff, .Delay = DelayOff,
          .Caption = "Velmo Tarvin", .Title = "VelmoTarvin", .Field = "",
          .CountdownOption = OptionOff, .DelayTime = 10000}, 0},
        {"Held mode, Enter converts: Result mode", OptionOff, {EscapeKey(), Typing("1999365")}, convert,
         {.LabelShown = true, .LabelText = "1999/12/31", .Countdown = CountOff, .Delay = DelayOn,
          .Caption = "Y2K", .Title = Count, .Field = "1999365",
          .CountdownOption = OptionOff, .DelayTime = 10000}, 1},
        {"Held mode, Escape with the option off: Held mode with a fresh count", OptionOff,
         {EscapeKey(), ClockAt(2025, 1, 1)}, EscapeKey(),
         {.LabelShown = true, .LabelText = "9132 days before", .Countdown = CountOff, .Delay = DelayOff,
          .Caption = "Y2K", .Title = "9132 days before", .Field = "",
          .CountdownOption = OptionOff, .DelayTime = 10000}, 0},
        {"Held mode, Escape with the option switched on: Countdown mode", OptionOff, {EscapeKey(), CtrlY()},
         EscapeKey(),
         {.LabelShown = true, .LabelText = Count, .Countdown = CountOn, .Delay = DelayOff,
          .Caption = "Y2K", .Title = Count, .Field = "",
          .CountdownOption = OptionOn, .DelayTime = 10000}, 0},
    };
}

} // namespace

using DisplayModes = WindowTest;

// Each row runs in a window of its own, from StartWindow to EndWindow, so rows can be added or
// reordered freely as long as whatever outlives the window is reset here: the clock, the
// application's title, the beep count and the error list.
TEST_F(DisplayModes, EveryTransitionShowsWhatItsModeShows)
{
    for (const TTransition& row : Transitions()) {
        SCOPED_TRACE(row.Name);
        // Rows move the clock with ClockAt; without the reset, the row after the one set in 2025
        // would count from the wrong day. It must come before StartWindow, since with the option
        // on the first count is made during start-up.
        Clock.Set({1999, 9, 28});
        // The title belongs to Application, not to the form, and the row before may have left a
        // count in it. Starting with the option off makes no count, so nothing would replace that
        // text.
        Application.SetTitle("VelmoTarvin");   // as start-up sets it
        // Rows with the option on pass no settings text and so also rely on the option being on by
        // default; the others switch it off with DisplayY2K=0.
        StartWindow(row.OptionAtStart ? std::nullopt : std::optional<std::string>("[Settings]\r\nDisplayY2K=0\r\n"));
        Do(row.Reach);
        // An error here means the starting mode was not reached, so comparing states would
        // mislead. The assertion ends the whole test, leaving out the remaining rows, while the
        // checks after the event let the loop go on. Errors.front() is evaluated only on failure,
        // when the list has an element.
        ASSERT_TRUE(Errors.empty()) << Errors.front();
        // Conversions among the Reach steps have already beeped; only the event's own beeps are to
        // be compared.
        Beeps = 0;
        Do(row.Event);
        // Compares the whole state, so a row also fails when something it does not mention in its
        // name has changed, such as the field's text or the chosen delay time.
        EXPECT_EQ(State(), row.Expected) << "after " << row.Event.Name;
        EXPECT_EQ(Beeps, row.Beeps);
        EXPECT_EQ(Errors, row.Errors);
        // The row with a conversion error leaves its message in the list. Uncleared, it would trip
        // the ASSERT_TRUE of the next row, which expects an empty list before its event.
        Errors.clear();
        EndWindow();
    }
}
