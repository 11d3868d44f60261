// The main window under test with only the ticks a test delivers, the steps
// a user takes as values that tables can hold, and the window's visible
// state as one value to compare.
#pragma once

#include <windows.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "MainFormFixture.h"
#include "MessageGate.h"

// One thing that happens to the window, delivered as its real message.
struct TStep {
    enum TKind { Nothing, ClickLabel, Type, Key, Choose, CountdownTick, DelayTick, ClockAt };
    TKind Kind = Nothing;
    std::string Keys;                          // Type: digits and letters
    std::uint16_t VirtualKey = 0;              // Key
    TShiftState Shift = 0;                     // Key
    TMenuItem* TFTarvin::*Item = nullptr;      // Choose: the menu item, as the popup menu sends it
    TLocalDate Date{};                         // ClockAt: the day the clock moves to
    std::string Name = "the start";            // how a failure names it
};

inline TStep LabelClick() { return {TStep::ClickLabel, {}, 0, 0, nullptr, {}, "click on the label"}; }
inline TStep Typing(std::string keys) { return {TStep::Type, keys, 0, 0, nullptr, {}, "type " + keys}; }
inline TStep Press(std::uint16_t key, TShiftState shift, std::string name)
{
    return {TStep::Key, {}, key, shift, nullptr, {}, std::move(name)};
}
inline TStep MenuChoice(TMenuItem* TFTarvin::*item, std::string name)
{
    return {TStep::Choose, {}, 0, 0, item, {}, "choose " + std::move(name)};
}
inline TStep CountdownTick() { return {TStep::CountdownTick, {}, 0, 0, nullptr, {}, "countdown tick"}; }
inline TStep DelayEnds() { return {TStep::DelayTick, {}, 0, 0, nullptr, {}, "delay tick"}; }
inline TStep ClockAt(int year, int month, int day)
{
    const std::string date = std::to_string(year) + "/" + std::to_string(month) + "/" + std::to_string(day);
    return {TStep::ClockAt, {}, 0, 0, nullptr, {year, month, day}, "clock at " + date};
}
inline TStep EnterKey() { return Press(VK_RETURN, 0, "Enter"); }
inline TStep EscapeKey() { return Press(VK_ESCAPE, 0, "Escape"); }
inline TStep BackspaceKey() { return Press(VK_BACK, 0, "Backspace"); }
inline TStep CtrlY() { return Press('Y', ssCtrl, "Ctrl+Y"); }
inline TStep CtrlK() { return Press('K', ssCtrl, "Ctrl+K"); }

struct TTimerState {
    bool Enabled = false;
    std::uint32_t Interval = 0;
    bool Running = false;
    bool operator==(const TTimerState&) const = default;
};

// Everything a user sees of the window's mode, and the options behind it.
struct TWindowState {
    bool LabelShown = false;
    std::string LabelText;
    TTimerState Countdown;
    TTimerState Delay;
    std::string Caption;
    std::string Title;
    std::string Field;
    bool CountdownOption = false;
    std::int32_t DelayTime = 0;
    bool operator==(const TWindowState&) const = default;
};

void PrintTo(const TTimerState& state, std::ostream* out);
void PrintTo(const TWindowState& state, std::ostream* out);
void PrintTo(const TStep& step, std::ostream* out);

class WindowTest : public MainFormTest {
protected:
    void SetUp() override;

    // Ticks through the message loop; the timers' own ticks never arrive.
    void TickCountdown() { Gate.Deliver(*Form().Y2KTimer); }
    void TickDelay() { Gate.Deliver(*Form().DelayTimer); }

    void Do(const TStep& step);
    void Do(const std::vector<TStep>& steps);
    TWindowState State();
    // The field's text with the caret at its end, as typing leaves it.
    void SetField(const std::string& text);

    TMessageGate Gate;
    // For each beep, the message that was being handled: WM_KEYDOWN for the
    // form's key handler, WM_CHAR for the field's character filter.
    std::vector<UINT> BeepMessages;
};
