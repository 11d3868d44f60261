/*
 * Turns the steps of a table into input for the window and gathers what the window shows into one
 * comparable value. Do picks the fixture call by a step's Kind and takes a vector in order; State
 * reads controls, timers and options at that moment. SetUp hooks the beep to count it and note the
 * message in hand. GoogleTest uses the PrintTo overloads in failure texts.
 */
#include "WindowTest.h"

#include "toolkit/Application.h"

void PrintTo(const TTimerState& state, std::ostream* out)
{
    *out << (state.Enabled ? "on" : "off") << "/" << state.Interval << "ms/"
         << (state.Running ? "running" : "stopped");
}

void PrintTo(const TWindowState& state, std::ostream* out)
{
    *out << "{label " << (state.LabelShown ? "shown" : "hidden") << " \"" << state.LabelText << "\", countdown ";
    PrintTo(state.Countdown, out);
    *out << ", delay ";
    PrintTo(state.Delay, out);
    *out << ", caption \"" << state.Caption << "\", title \"" << state.Title << "\", field \"" << state.Field
         << "\", countdown option " << (state.CountdownOption ? "on" : "off") << ", delay time " << state.DelayTime
         << "}";
}

void PrintTo(const TStep& step, std::ostream* out)
{
    *out << step.Name;
}

void WindowTest::SetUp()
{
    MainFormTest::SetUp();
    BeepMessages.clear();
    Application.OnMessageBeep = [this](UINT type) {
        EXPECT_EQ(type, 0u);
        ++Beeps;
        BeepMessages.push_back(Gate.Handling());
    };
}

void WindowTest::Do(const TStep& step)
{
    switch (step.Kind) {
    case TStep::Nothing:
        break;
    case TStep::ClickLabel:
        ClickLabel();
        break;
    case TStep::Type:
        TypeKeys(step.Keys);
        break;
    case TStep::Key:
        PressKey(step.VirtualKey, step.Shift);
        break;
    case TStep::Choose:
        // The step holds a pointer to member, so a table can name a menu item before any window
        // exists; the current form is applied here.
        MainFormTest::Choose(Form().*step.Item);
        break;
    case TStep::CountdownTick:
        TickCountdown();
        break;
    case TStep::DelayTick:
        TickDelay();
        break;
    case TStep::ClockAt:
        Clock.Set(step.Date);
        break;
    }
}

void WindowTest::Do(const std::vector<TStep>& steps)
{
    for (const TStep& step : steps)
        Do(step);
}

TWindowState WindowTest::State()
{
    TFTarvin& form = Form();
    auto timer = [](const TTimer& t) { return TTimerState{t.Enabled(), t.Interval(), t.Running()}; };
    // Filled by position in the order of TWindowState's fields; two texts swapped would still
    // compile.
    return {IsWindowVisible(form.StaticText1->Handle()) != FALSE,
            form.StaticText1->Text(),
            timer(*form.Y2KTimer),
            timer(*form.DelayTimer),
            form.Caption(),
            Application.Title(),
            form.Edit1->Text(),
            form.PMY2K->Checked,
            form.DelayTime()};
}

void WindowTest::SetField(const std::string& text)
{
    Form().Edit1->SetText(text);
    // Equal start and end select nothing and only place the caret, so the next key adds to the
    // text.
    SendMessageW(Form().Edit1->Handle(), EM_SETSEL, text.size(), text.size());
}
