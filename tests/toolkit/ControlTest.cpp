// Controls on a form: key preview and character filtering, the focus event,
// popup-menu shortcuts, label clicks, and texts that do not repaint when
// they stay the same.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "RealInput.h"
#include "TestForm.h"
#include "toolkit/Application.h"
#include "toolkit/Keyboard.h"

namespace {

class ControlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Application.CreateForm(Form, TTestForm::THooks{});
        Form->Show();
        Form->Field->SetFocus();
        Pump();
    }
    void TearDown() override { Application.Shutdown(); }

    TTestForm* Form = nullptr;
};

TEST_F(ControlTest, TheFormSeesAKeyFirstAndCanConsumeItBeforeTheField)
{
    std::vector<std::string> seen;
    Form->KeyPreview = true;
    Form->OnKeyDown = [&](TObject* sender, std::uint16_t& key, TShiftState) {
        EXPECT_EQ(sender, Form);
        seen.push_back("form " + std::to_string(key));
        if (key == 'B')
            key = 0;
    };
    Form->Field->OnKeyPress = [&](TObject*, wchar_t& key) { seen.push_back(std::string("char ") + static_cast<char>(key)); };
    TypeKeys("ab");
    // The character is queued when the key goes down, so even a consumed key
    // still delivers it to the field.
    EXPECT_EQ(seen, (std::vector<std::string>{"form 65", "char a", "form 66", "char b"}));
    EXPECT_EQ(Form->Field->Text(), "ab");
}

TEST_F(ControlTest, AKeyPressHandlerThatClearsTheCharacterKeepsItOutOfTheField)
{
    Form->Field->OnKeyPress = [](TObject*, wchar_t& key) {
        if (key < L'0' || key > L'9')
            key = 0;
    };
    TypeKeys("1a2");
    EXPECT_EQ(Form->Field->Text(), "12");
}

TEST_F(ControlTest, WithoutKeyPreviewTheFormSeesNoKeys)
{
    int seen = 0;
    Form->OnKeyDown = [&](TObject*, std::uint16_t&, TShiftState) { ++seen; };
    TypeKeys("1");
    EXPECT_EQ(seen, 0);
    EXPECT_EQ(Form->Field->Text(), "1");
}

TEST_F(ControlTest, AShortcutOfTheFocusedControlsPopupMenuClicksItsItemAndMakesNoCharacter)
{
    int clicks = 0;
    int characters = 0;
    Form->Item->ShortCut = ShortCut('K', ssCtrl);
    Form->Item->OnClick = [&](TObject* sender) {
        EXPECT_EQ(sender, Form->Item);
        ++clicks;
    };
    Form->Field->OnKeyPress = [&](TObject*, wchar_t&) { ++characters; };
    PressKey('K', ssCtrl);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(characters, 0);
    PressKey('K');
    EXPECT_EQ(clicks, 1) << "K alone is no shortcut";
    EXPECT_EQ(characters, 1);
    Form->Item->Enabled = false;
    PressKey('K', ssCtrl);
    EXPECT_EQ(clicks, 1) << "a disabled item has no shortcut";
}

TEST_F(ControlTest, ShortcutsAreNamedAsMenusShowThem)
{
    struct Case {
        std::uint16_t shortCut;
        const char* text;
    };
    // The first three as a form definition stores them: the key code in the
    // low byte, the modifiers above it.
    for (const Case& c : {Case{16473, "Ctrl+Y"}, Case{16459, "Ctrl+K"}, Case{16499, "Ctrl+F4"},
                          Case{ShortCut(VK_DELETE, ssShift | ssAlt), "Shift+Alt+Del"}, Case{0, ""}})
        EXPECT_EQ(ShortCutToText(c.shortCut), c.text);
    Form->Item->ShortCut = scCtrl | 'Y';
    EXPECT_EQ(Form->Item->DisplayCaption(), "&Item\tCtrl+Y");
}

TEST_F(ControlTest, TheEnterEventComesOnlyWhenTheControlBecomesTheFormsFocusedControl)
{
    // The field had the focus from the start; leaving the window and coming
    // back, or a second SetFocus, is no new entry.
    int entries = 0;
    Form->Field->OnEnter = [&](TObject*) { ++entries; };
    SetFocus(nullptr);
    Pump();
    Form->Field->SetFocus();
    Pump();
    EXPECT_EQ(entries, 0);
    EXPECT_EQ(Form->ActiveControl(), Form->Field);
}

TEST_F(ControlTest, AControlCreatedLaterLiesAboveTheEarlierOnesInTheZOrder)
{
    // Overlapping controls show the one above; the definition's order is the
    // z-order, whatever order the system would give windows created later.
    std::vector<HWND> topDown;
    for (HWND child = GetWindow(Form->Handle(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        topDown.push_back(child);
    EXPECT_EQ(topDown, (std::vector<HWND>{Form->Label->Handle(), Form->Field->Handle()}));
}

TEST_F(ControlTest, AClickOnTheLabelReachesItsClickEvent)
{
    int clicks = 0;
    Form->Label->OnClick = [&](TObject* sender) {
        EXPECT_EQ(sender, Form->Label);
        ++clicks;
    };
    LeftClick(Form->Label->Handle());
    EXPECT_EQ(clicks, 1);
}

LRESULT CALLBACK CountSetText(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR count)
{
    if (message == WM_SETTEXT)
        ++*reinterpret_cast<int*>(count);
    return DefSubclassProc(window, message, wParam, lParam);
}

TEST_F(ControlTest, WritingTheTextALabelAlreadyShowsSendsItNothingToRepaint)
{
    // The label repaints on WM_SETTEXT (Wine's draws at once), so what must
    // not happen is that message.
    HWND label = Form->Label->Handle();
    int setTexts = 0;
    SetWindowSubclass(label, CountSetText, 7, reinterpret_cast<DWORD_PTR>(&setTexts));
    Form->Label->SetText("95 days after");
    EXPECT_EQ(setTexts, 1);
    Form->Label->SetText("95 days after");
    EXPECT_EQ(setTexts, 1) << "the same text again sends the label nothing";
    Form->Label->SetText("94 days after");
    EXPECT_EQ(setTexts, 2);
    RemoveWindowSubclass(label, CountSetText, 7);
}

} // namespace
