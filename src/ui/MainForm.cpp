// What the window does: keys, clicks, menu commands, timer ticks, and the
// settings kept beside the exe.
#include "MainForm.h"

#include "date/Countdown.h"
#include "date/OrdinalConversion.h"
#include "profile/IniFile.h"
#include "profile/SettingsPath.h"
#include "toolkit/Application.h"

TFTarvin* FTarvin = nullptr;

namespace {

constexpr char SettingsSection[] = "Settings";

} // namespace

// Only a reference to the clock is kept, so the clock must outlive the form.
TFTarvin::TFTarvin(TComponent* owner, const TClock& clock)
    : TForm(owner, L"TFTarvin", bsToolWindow), FClock(clock)
{
}

int TFTarvin::CurrentYear() const
{
    return FClock.Today().Year;
}

LRESULT TFTarvin::WndProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A press on the bare client area drags the window, as there may be no other place to grab it;
    // the base class does not see the message.
    if (message == WM_LBUTTONDOWN) {
        WMLButtonDown(message, wParam, lParam);
        return 0;
    }
    return TForm::WndProc(message, wParam, lParam);
}

void TFTarvin::WMLButtonDown(UINT, WPARAM, LPARAM)
{
    // SC_MOVE with a mouse hit code: the system moves the window with the
    // mouse until the button is released, then this call returns.
    SendMessageW(Handle(), WM_SYSCOMMAND, SC_MOVE | HTCLIENT, 0);
}

// The settings come first because the check marks they restore decide whether the timer runs and
// the label shows. FY2KStamp must be set before Y2KTimerTimer subtracts from it.
void TFTarvin::FormCreate(TObject*)
{
    LoadSettings();
    FY2KStamp = {.DayNumber = CountdownTargetDayNumber};
    Y2KTimer->SetEnabled(PMY2K->Checked);
    StaticText1->SetLeft(Edit1->Left());
    StaticText1->SetHeight(Edit1->Height());
    StaticText1->SetWidth(Edit1->Width());
    StaticText1->SetTop(Edit1->Top());
    SetLabelShown(PMY2K->Checked);
    // Fills the label now instead of leaving it without a count until the first tick.
    if (PMY2K->Checked)
        Y2KTimerTimer(this);
}

void TFTarvin::SetLabelShown(bool shown)
{
    StaticText1->SetVisible(shown);
    // The field keeps the focus under the label; its caret would blink there
    // unseen, waking the program twice a second.
    Edit1->SetCaretShown(!shown);
}

void TFTarvin::FormDestroy(TObject*)
{
    SaveSettings();
}

void TFTarvin::LoadSettings()
{
    TIniFile settings(SettingsFilePath());
    // A stored delay that matches none of the three tags is still used; it just leaves all three
    // items unchecked.
    FDelayTime = settings.ReadInteger(SettingsSection, "DelayTime", static_cast<std::int32_t>(N10Sec->Tag));
    N10Sec->Checked = N10Sec->Tag == FDelayTime;
    N30Sec->Checked = N30Sec->Tag == FDelayTime;
    N60Sec->Checked = N60Sec->Tag == FDelayTime;
    PMY2K->Checked = settings.ReadBool(SettingsSection, "DisplayY2K", true);
    PMIsY2K->Checked = settings.ReadBool(SettingsSection, "IsY2K", true);
}

void TFTarvin::SaveSettings()
{
    TIniFile settings(SettingsFilePath());
    settings.WriteInteger(SettingsSection, "DelayTime", FDelayTime);
    settings.WriteBool(SettingsSection, "DisplayY2K", PMY2K->Checked);
    settings.WriteBool(SettingsSection, "IsY2K", PMIsY2K->Checked);
}

void TFTarvin::Y2KTimerTimer(TObject*)
{
    const std::int32_t today = ToDayStamp(TodaysDate(FClock)).DayNumber;
    SetCaption("Y2K");
    // Counts down to the target: 1 on the day before, 0 on the day itself, negative afterwards.
    const std::int32_t daysToTarget = FY2KStamp.DayNumber - today;
    StaticText1->SetText(CountdownText(daysToTarget));
    Application.SetTitle(StaticText1->Text());
}

// Enter converts the entry, lays the result over the field and starts DelayTimer, whose tick hands
// the label back to the day count. An entry of neither form beeps and leaves Key as it was.
void TFTarvin::FormKeyDown(TObject*, std::uint16_t& Key, TShiftState)
{
    if (Key != VK_RETURN)
        return;
    const std::string text = Edit1->Text();
    switch (EntryFormOf(text)) {
    case TEntryForm::OrdinalDate:
        ShowCalendarDate(text);
        break;
    case TEntryForm::CalendarDate:
        ShowDayOfYear(text);
        break;
    case TEntryForm::None:
        Application.MessageBeep(0);
        return;
    }
    // A negative delay reaches the timer as its unsigned reading.
    DelayTimer->SetInterval(static_cast<std::uint32_t>(FDelayTime));
    // While the timer is disabled SetInterval only stores the value, so enabling it afterwards
    // starts one full period of the new length.
    DelayTimer->SetEnabled(true);
    SetLabelShown(true);
    Key = 0;
}

void TFTarvin::ShowCalendarDate(const std::string& text)
{
    StaticText1->SetText(OrdinalToCalendarText(text, PMIsY2K->Checked, CurrentYear()));
}

void TFTarvin::ShowDayOfYear(const std::string& text)
{
    StaticText1->SetText(CalendarToDayOfYearText(text, PMIsY2K->Checked, CurrentYear()));
}

void TFTarvin::Edit1KeyPress(TObject*, wchar_t& Key)
{
    // Digits and backspace pass through; 0 means the key was already consumed.
    if (Key == 0 || Key == VK_BACK || (Key >= L'0' && Key <= L'9'))
        return;
    if (Key == VK_ESCAPE) {
        // Escape ends a pending delay early by running its handler, then writes the day count at
        // once, even when PMY2K is unchecked.
        DelayTimerTimer(this);
        Y2KTimerTimer(this);
        SetLabelShown(true);
        Key = 0;
        return;
    }
    Application.MessageBeep(0);
    Key = 0;
}

void TFTarvin::Edit1Enter(TObject*)
{
    Edit1->SetText("");
}

void TFTarvin::DelayTimerTimer(TObject*)
{
    // Disabling itself makes this a one-shot timer. The result stays on the label until the next
    // Y2KTimer tick overwrites it, or, with PMY2K unchecked, until something else does.
    DelayTimer->SetEnabled(false);
    Y2KTimer->SetEnabled(PMY2K->Checked);
}

void TFTarvin::StaticText1Click(TObject*)
{
    SetLabelShown(false);
    // A further tick would put the countdown back into the caption and title set below.
    Y2KTimer->SetEnabled(false);
    SetCaption("Velmo Tarvin");
    Application.SetTitle("VelmoTarvin");
}

void TFTarvin::PMY2KClick(TObject*)
{
    // Only the mark changes here; the running timer and the label stay as they are until a handler
    // such as DelayTimerTimer reads it.
    PMY2K->Checked = !PMY2K->Checked;
}

void TFTarvin::PMIsY2KClick(TObject*)
{
    PMIsY2K->Checked = !PMIsY2K->Checked;
}

void TFTarvin::DelayClick(TObject* Sender)
{
    auto* clicked = dynamic_cast<TMenuItem*>(Sender);
    if (!clicked)
        return;
    clicked->Checked = true;
    // The item's Tag is the delay in milliseconds, as SetInterval takes it. It applies from the
    // next conversion; a delay already running keeps its length.
    FDelayTime = static_cast<std::int32_t>(clicked->Tag);
    // Clearing the other two makes the three items act as a radio group.
    for (TMenuItem* item : {N10Sec, N30Sec, N60Sec})
        if (item != clicked && item->Checked)
            item->Checked = false;
}

void TFTarvin::Exit1Click(TObject*)
{
    Close();
}
