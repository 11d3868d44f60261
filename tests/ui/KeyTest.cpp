// Keys in the entry field, delivered as key downs through the program's
// message loop: the form's key handler first, then the field's character
// filter with the character the key produced.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Clipboard.h"
#include "WindowTest.h"
#include "toolkit/Application.h"

namespace {

// The tests compare BeepMessages with these lists whole, so the number of beeps, their order and
// the message each one came under all count. WM_KEYDOWN stands for the form's key handler, WM_CHAR
// for the field's filter.
const std::vector<UINT> NoBeep{};
const std::vector<UINT> FilterBeep{WM_CHAR};
const std::vector<UINT> HandlerAndFilterBeeps{WM_KEYDOWN, WM_CHAR};

} // namespace

using Keys = WindowTest;

// One window serves all the cases, so each sets the field, and where needed the clipboard and
// selection, before its keys go in.
TEST_F(Keys, FieldTakesDigitsAndBackspaceAndDiscardsEveryOtherCharacterWithABeep)
{
    struct Case {
        const char* Name;
        std::string Field;
        std::optional<std::string> Clipboard;   // with it, the whole field is selected
        std::vector<TStep> Keys;
        std::string FieldAfter;
        std::vector<UINT> Beeps;
    };
    // Ctrl+C, Ctrl+V and Ctrl+X arrive as control characters (3, 22 and 24), which are no digits,
    // so the filter drops them before the edit control can act. Shift+Insert, Home and Delete act
    // on the key down and make no character, so the filter never sees them. Home then Delete on
    // "1234" removes the 1 and leaves "234". The ninth digit passes the filter; the field's limit
    // of 8 stops it.
    const Case cases[] = {
        {"digits pass", "", {}, {Typing("0123456")}, "0123456", NoBeep},
        {"Backspace passes", "1234", {}, {BackspaceKey()}, "123", NoBeep},
        {"Home and Delete act without a character", "1234", {},
         {Press(VK_HOME, 0, "Home"), Press(VK_DELETE, 0, "Delete")}, "234", NoBeep},
        {"a ninth character is refused", "12345678", {}, {Typing("9")}, "12345678", NoBeep},
        {"a letter beeps and never enters", "12", {}, {Typing("a")}, "12", FilterBeep},
        {"a blank beeps and never enters", "12", {}, {Typing(" ")}, "12", FilterBeep},
        {"a slash beeps and never enters", "12", {}, {Typing("/")}, "12", FilterBeep},
        {"Ctrl+C is discarded with a beep", "12", "555", {Press('C', ssCtrl, "Ctrl+C")}, "12", FilterBeep},
        {"Ctrl+V is discarded with a beep", "12", "555", {Press('V', ssCtrl, "Ctrl+V")}, "12", FilterBeep},
        {"Ctrl+X is discarded with a beep", "12", "555", {Press('X', ssCtrl, "Ctrl+X")}, "12", FilterBeep},
        {"Shift+Insert pastes unfiltered", "12", "12a45", {Press(VK_INSERT, ssShift, "Shift+Insert")}, "12a45",
         NoBeep},
        {"Ctrl+Y is a shortcut: no character", "12", {}, {CtrlY()}, "12", NoBeep},
        {"Ctrl+K is a shortcut: no character", "12", {}, {CtrlK()}, "12", NoBeep},
    };
    StartWindow();
    // The label lies over the field until it is clicked.
    ClickLabel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetField(c.Field);
        if (c.Clipboard) {
            PutOnClipboard(Form().Handle(), *c.Clipboard);
            // Selecting everything gives Ctrl+C and Ctrl+X something to take, and makes a paste
            // replace the field: "12" becomes "12a45", not "1212a45".
            SendMessageW(Form().Edit1->Handle(), EM_SETSEL, 0, -1);
        }
        // Cleared after the set-up, so that only beeps from the keys under test are compared.
        BeepMessages.clear();
        Do(c.Keys);
        EXPECT_EQ(Form().Edit1->Text(), c.FieldAfter);
        EXPECT_EQ(BeepMessages, c.Beeps);
        // The clipboard text differs from the field's in each of these cases, so a copy or cut
        // that got through would show here.
        if (c.Clipboard) {
            EXPECT_EQ(ClipboardText(Form().Handle()), *c.Clipboard) << "nothing copied or cut";
        }
    }
    // Errors is not cleared in the loop, so this covers all the cases together.
    EXPECT_TRUE(Errors.empty());
}

TEST_F(Keys, EnterConvertsWithAnyModifierAndBeepsTwiceForAWrongLength)
{
    struct Case {
        const char* Name;
        std::string Field;
        TShiftState Shift;
        std::optional<std::string> Result;   // none: nothing may change
        std::vector<UINT> Beeps;
    };
    // Zero to four digits are refused: the handler beeps at the key down, then the filter at the
    // character, as Enter's is no digit either. On success only the filter beeps. "1999365" is day
    // 365 of 1999, so 1999/12/31; "2000060" is day 60, 31 days of January plus 29, so 2000/02/29;
    // "991231" goes the other way, to day 365.
    const Case cases[] = {
        {"empty field", "", 0, {}, HandlerAndFilterBeeps},
        {"one digit", "1", 0, {}, HandlerAndFilterBeeps},
        {"two digits", "12", 0, {}, HandlerAndFilterBeeps},
        {"three digits", "123", 0, {}, HandlerAndFilterBeeps},
        {"four digits", "1234", 0, {}, HandlerAndFilterBeeps},
        {"four digits, Shift+Enter", "1234", ssShift, {}, HandlerAndFilterBeeps},
        {"Enter converts, the filter beeps once", "1999365", 0, "1999/12/31", FilterBeep},
        {"Shift+Enter converts like Enter", "2000060", ssShift, "2000/02/29", FilterBeep},
        {"Ctrl+Enter converts like Enter", "991231", ssCtrl, "365", FilterBeep},
    };
    StartWindow();
    ClickLabel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetField(c.Field);
        // Taken after the field is set, so that a refused Enter can be held against the whole
        // window state and not just the field.
        const TWindowState before = State();
        BeepMessages.clear();
        Enter(c.Shift);
        EXPECT_EQ(BeepMessages, c.Beeps);
        if (!c.Result) {
            EXPECT_EQ(State(), before);
            continue;
        }
        // The three results differ, so a label still showing the previous case's result can't pass
        // for this one.
        TWindowState after = State();
        EXPECT_TRUE(after.LabelShown);
        EXPECT_EQ(after.LabelText, *c.Result);
        EXPECT_TRUE(after.Delay.Running);
        EXPECT_EQ(after.Field, c.Field);
    }
    EXPECT_TRUE(Errors.empty());
}

TEST_F(Keys, PastedLettersReachTheConversionAndFailThere)
{
    StartWindow();
    ClickLabel();
    // Five characters get past the length check that refuses four or fewer, so the letter is met
    // only in the conversion.
    PutOnClipboard(Form().Handle(), "12a45");
    PressKey(VK_INSERT, ssShift);
    ASSERT_EQ(Form().Edit1->Text(), "12a45");
    const TWindowState before = State();
    BeepMessages.clear();
    Enter();
    // Year group "12" reads; the day group "a45" is no integer.
    EXPECT_EQ(Errors, std::vector<std::string>{"'a45' は整数ではありません"});
    // The handler reports an error instead of beeping, which leaves only the filter's beep for
    // Enter's character.
    EXPECT_EQ(BeepMessages, FilterBeep);
    EXPECT_EQ(State(), before);
}

TEST_F(Keys, ShortcutsToggleTheirOptionWhileTheFieldHasTheFocus)
{
    struct Case {
        const char* Name;
        TStep Key;
        // A pointer to member, because the table is built before StartWindow has made the form
        // whose items it names.
        TMenuItem* TFTarvin::*Item;
    };
    const Case cases[] = {
        {"Ctrl+Y: the countdown option", CtrlY(), &TFTarvin::PMY2K},
        {"Ctrl+K: the two-digit-year option", CtrlK(), &TFTarvin::PMIsY2K},
    };
    StartWindow();
    // No click on the label is needed: the field has the focus even while covered.
    TypeKeys("123");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_EQ(GetFocus(), Form().Edit1->Handle());
        TMenuItem& item = *(Form().*c.Item);
        // Both options start checked, so the first press clears the mark and the second sets it
        // again, leaving the option as it was found.
        for (const bool expected : {false, true}) {
            Beeps = 0;
            Do(c.Key);
            EXPECT_EQ(item.Checked, expected);
            EXPECT_EQ(Beeps, 0);
            EXPECT_EQ(Form().Edit1->Text(), "123");
        }
    }
}

// Ctrl+F4 is the shortcut of the menu's Exit item. It must be used up as a shortcut: no beep, and
// the digits stay.
TEST_F(Keys, CtrlF4EndsTheProgramWithoutACharacter)
{
    StartWindow();
    TypeKeys("123");
    PressKey(VK_F4, ssCtrl);
    EXPECT_TRUE(Application.Terminated()) << "the message loop has taken its quit message";
    EXPECT_EQ(Beeps, 0);
    EXPECT_EQ(Form().Edit1->Text(), "123");
    EXPECT_TRUE(IsWindow(Form().Handle())) << "the window stays until the program's clean-up";
}

TEST_F(Keys, FieldIsClearedOnlyWhenTheWindowIsFirstActivated)
{
    // Start-up by hand, so that the field holds digits before the window
    // first becomes active.
    Application.CreateForm(FTarvin, Clock);
    // The form exists but is not shown yet, so these digits are there to be cleared when Pump
    // delivers the first activation.
    Form().Edit1->SetText("4711");
    Form().Show();
    Pump();
    EXPECT_EQ(GetFocus(), Form().Edit1->Handle());
    EXPECT_EQ(Form().Edit1->Text(), "") << "cleared at the first activation";

    TypeKeys("1999365");
    ClickLabel();
    EXPECT_EQ(Form().Edit1->Text(), "1999365") << "a click on the label keeps it";

    // Another program's window comes to the front, then ours again.
    TWindowHandle other(CreateWindowExW(0, L"STATIC", L"another program", WS_POPUP | WS_VISIBLE, 600, 600, 100,
                                        50, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr));
    // Made by this same thread, so GetActiveWindow, which sees only the calling thread's windows,
    // can report it.
    ASSERT_TRUE(other);
    SetForegroundWindow(other.Get());
    Pump();
    // Without a real loss of activation, the return below would prove nothing about keeping the
    // text.
    ASSERT_EQ(GetActiveWindow(), other.Get());
    SetForegroundWindow(Form().Handle());
    Pump();
    EXPECT_EQ(GetActiveWindow(), Form().Handle());
    EXPECT_EQ(GetFocus(), Form().Edit1->Handle());
    EXPECT_EQ(Form().Edit1->Text(), "1999365") << "coming back to the window keeps it";

    Escape();
    EXPECT_EQ(Form().Edit1->Text(), "1999365") << "Escape keeps it";
}
