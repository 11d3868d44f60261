// The application object: creating the main form, errors that leave event
// handlers, the error box, closing and the program-exit clean-up.
#include <gtest/gtest.h>

#include <windows.h>

#include <new>
#include <string>
#include <vector>

#include "ErrorBoxWatcher.h"
#include "TestForm.h"
#include "base/Exceptions.h"
#include "toolkit/Application.h"
#include "toolkit/ErrorBoundary.h"
#include "base/WideText.h"

namespace {

// The application object is global and outlives each test, so every test starts with a known title
// and leaves neither a main form nor an error handler behind. `Form` is the reference CreateForm
// fills in.
class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override { Application.SetTitle("Toolkit test"); }
    void TearDown() override
    {
        // Some tests have shut down already or never got a main form, so the clean-up runs only
        // when one is left. The messages still queued are then handled here and not in the next
        // test.
        if (Application.MainForm())
            Application.Shutdown();
        Application.ProcessMessages();
        Application.OnException = nullptr;
    }

    TTestForm* Form = nullptr;
};

TEST_F(ApplicationTest, CreateFormSetsTheReferenceBeforeConstructionAndMakesTheFirstFormTheMainForm)
{
    // Stays null if the hook never runs; without the check on it below, the expectation inside the
    // hook could be skipped unnoticed.
    TTestForm* seenDuringConstruction = nullptr;
    TTestForm::THooks hooks;
    hooks.Constructed = [&](TTestForm& form) {
        seenDuringConstruction = Form;
        EXPECT_EQ(Form, &form);
    };
    Application.CreateForm(Form, hooks);
    EXPECT_NE(seenDuringConstruction, nullptr);
    EXPECT_EQ(Application.MainForm(), Form);
}

// An error during construction reaches the caller of CreateForm, unlike one in the create handler,
// which the next test shows being reported. The reference was set before construction, so a null
// here proves that it was taken back.
TEST_F(ApplicationTest, CreateFormClearsTheReferenceWhenConstructionFails)
{
    TTestForm::THooks hooks;
    hooks.Constructed = [](TTestForm&) { throw Exception("TTESTFORM リソースが見つかりません"); };
    EXPECT_THROW(Application.CreateForm(Form, hooks), Exception);
    EXPECT_EQ(Form, nullptr);
    EXPECT_EQ(Application.MainForm(), nullptr);
}

TEST_F(ApplicationTest, AnErrorInTheCreateHandlerIsReportedAndTheFormIsBuiltAllTheSame)
{
    std::vector<std::string> errors;
    Application.OnException = [&](const std::exception& error) { errors.emplace_back(error.what()); };
    bool componentsExisted = false;
    TTestForm::THooks hooks;
    // The handler records the components before it throws, which shows that they are built before
    // it runs. CreateForm then returns normally, with the error passed to OnException.
    hooks.Create = [&](TTestForm& form) {
        componentsExisted = form.Field && form.Label && form.Timer;
        throw EConvertError("'2000/1/1' は日付ではありません");
    };
    Application.CreateForm(Form, hooks);
    EXPECT_TRUE(componentsExisted);
    EXPECT_EQ(errors, std::vector<std::string>{"'2000/1/1' は日付ではありません"});
    ASSERT_NE(Form, nullptr);
    EXPECT_EQ(Application.MainForm(), Form);
}

// Runs a real system timer through the message loop with no OnException set, so the error ends in
// the box itself. The watcher is in place before the timer starts, because the box comes up while
// messages are being processed.
TEST_F(ApplicationTest, AnErrorLeavingATimerTickIsShownInTheErrorBoxAndTheProgramGoesOn)
{
    Application.CreateForm(Form, TTestForm::THooks{});
    Form->Show();
    int ticks = 0;
    Form->Timer->SetInterval(50);
    Form->Timer->SetOnTimer([&](TObject*) {
        ++ticks;
        // Stopped before the throw, so no further tick can come while the box is open or after it;
        // the count of 1 below relies on this.
        Form->Timer->SetEnabled(false);
        throw EConvertError("'99/02/30' は日付ではありません");
    });
    // Changed after the form was created, so the caption check can tell the current title from the
    // "Toolkit test" of SetUp.
    Application.SetTitle("95 days after");
    TErrorBoxWatcher watcher(Form->Handle());
    Form->Timer->SetEnabled(true);
    // Half a minute at most: a tick that never comes fails the test below.
    const DWORD start = GetTickCount();
    // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 it
    // gives 32 ms.
    while (ticks == 0 && GetTickCount() - start < 30000) {
        Application.ProcessMessages();
        Sleep(10);
    }
    const TSeenBox box = watcher.Result();

    // Stops the test here if no box came, since the other fields would then say nothing.
    ASSERT_TRUE(box.Seen);
    // The box ends the message with a full stop that the exception's own text does not have;
    // OnException gets the text without it.
    EXPECT_EQ(Narrow(box.Text), "'99/02/30' は日付ではありません.");
    EXPECT_EQ(Narrow(box.Caption), "95 days after") << "captioned with the title of the moment";
    EXPECT_EQ(box.Owner, Application.Handle());
    EXPECT_TRUE(box.HasIcon);
    EXPECT_FALSE(box.WatchedWindowEnabled) << "the program's other windows are disabled while the box is open";
    EXPECT_TRUE(IsWindowEnabled(Form->Handle())) << "and enabled again afterwards";
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(Application.MainForm(), Form) << "the program runs on";
}

TEST_F(ApplicationTest, TheErrorBoxCaptionHoldsAtMost255CharactersOfTheTitle)
{
    Application.CreateForm(Form, TTestForm::THooks{});
    // The 300 characters are 45 over the limit, and the caption is expected to be cut to the first
    // 255 rather than dropped.
    const std::string longTitle = std::string(300, 'x');
    Application.SetTitle(longTitle);
    TErrorBoxWatcher watcher(nullptr);
    Application.HandleException(Exception("message"));
    const TSeenBox box = watcher.Result();
    ASSERT_TRUE(box.Seen);
    EXPECT_EQ(Narrow(box.Caption), std::string(255, 'x'));
}

TEST_F(ApplicationTest, AnErrorFromAMenuCommandIsReportedThroughTheMessageDispatch)
{
    std::vector<std::string> errors;
    Application.OnException = [&](const std::exception& error) { errors.emplace_back(error.what()); };
    Application.CreateForm(Form, TTestForm::THooks{});
    Form->Item->OnClick = [](TObject*) { throw EOutOfResources("タイマーを取得できません"); };
    // Posted rather than called directly, so the error has to leave the handler inside the form's
    // window procedure, below the message loop. The low word carries the command id, and the zero
    // high word marks a menu command.
    PostMessageW(Form->Handle(), WM_COMMAND, MAKEWPARAM(Form->Item->Command(), 0), 0);
    Application.ProcessMessages();
    EXPECT_EQ(errors, std::vector<std::string>{"タイマーを取得できません"});
}

// An int carries no message, so each of the three throws must be reported with the same fixed
// text. Each comes from a different window procedure, and three equal entries show that none of
// them let it through or told it twice.
TEST_F(ApplicationTest, AnErrorThatIsNoStdExceptionIsReportedAsWellAtEveryBoundary)
{
    std::vector<std::string> errors;
    Application.OnException = [&](const std::exception& error) { errors.emplace_back(error.what()); };
    Application.CreateForm(Form, TTestForm::THooks{});
    // The tick first: a tick failing as an event handler just did is the same fault, told once.
    Form->Timer->SetOnTimer([&](TObject*) {
        // Without this the system timer could tick again while messages are processed below and
        // disturb the count of reports.
        Form->Timer->SetEnabled(false);
        throw 42;
    });
    Form->Timer->SetEnabled(true);
    SendMessageW(Form->Timer->Handle(), WM_TIMER, Form->Timer->Id(), 0);                   // application procedure
    Form->Item->OnClick = [](TObject*) { throw 42; };
    PostMessageW(Form->Handle(), WM_COMMAND, MAKEWPARAM(Form->Item->Command(), 0), 0);   // form procedure
    Application.ProcessMessages();
    Form->Field->OnEnter = [](TObject*) { throw 42; };
    SendMessageW(Form->Field->Handle(), WM_SETFOCUS, 0, 0);                                // control procedure
    EXPECT_EQ(errors, std::vector<std::string>(3, UnknownErrorText));
}

// The reporter itself throws at first, so each boundary has to stop a second exception as well.
// SendMessageW runs the window procedure before it returns, so each failure is over by the next
// line.
TEST_F(ApplicationTest, AnErrorWhileReportingIsSwallowedAtEveryBoundaryAndTheRunIsToldAtTheNextTick)
{
    // Memory runs out while the error is reported (the box's text is built).
    std::vector<std::string> errors;
    bool memoryRunsOut = true;
    Application.OnException = [&](const std::exception& error) {
        if (memoryRunsOut)
            throw std::bad_alloc();
        errors.emplace_back(error.what());
    };
    Application.CreateForm(Form, TTestForm::THooks{});
    Form->Timer->SetInterval(60 * 60 * 1000);   // ticks are sent here, never by the system
    Form->Timer->SetOnTimer([](TObject*) { throw EConvertError("日付に変換できない値が渡されました"); });
    Form->Timer->SetEnabled(true);
    Form->Item->OnClick = [](TObject*) { throw 42; };
    Form->Field->OnEnter = [](TObject*) { throw EConvertError("'99/02/30' は日付ではありません"); };

    SendMessageW(Form->Timer->Handle(), WM_TIMER, Form->Timer->Id(), 0);                  // application procedure
    SendMessageW(Form->Handle(), WM_COMMAND, MAKEWPARAM(Form->Item->Command(), 0), 0);  // form procedure
    SendMessageW(Form->Field->Handle(), WM_SETFOCUS, 0, 0);                               // control procedure
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(Application.MainForm(), Form) << "the program runs on";

    memoryRunsOut = false;
    // The same error as in the first tick, now with a working reporter. It is told because the
    // earlier attempt failed; the tick after it repeats the error and adds nothing, so the count
    // stays 1.
    SendMessageW(Form->Timer->Handle(), WM_TIMER, Form->Timer->Id(), 0);
    EXPECT_EQ(errors, std::vector<std::string>{"日付に変換できない値が渡されました"})
        << "the failure that could not be told is not taken as told";
    SendMessageW(Form->Timer->Handle(), WM_TIMER, Form->Timer->Id(), 0);
    EXPECT_EQ(errors.size(), 1u) << "and once told, its run goes on quietly";
}

TEST_F(ApplicationTest, ClosingTheMainFormEndsTheMessageLoopAndTheCleanUpDestroysItWithItsComponents)
{
    std::vector<std::string> events;
    TTestForm::THooks hooks;
    // Records the state at the moment the handler runs: the window is already hidden, but the
    // field still has its window. A destroy handler can therefore still read its controls.
    hooks.Destroy = [&](TTestForm& form) {
        events.push_back(IsWindowVisible(form.Handle()) ? "destroy while visible" : "destroy after hiding");
        events.push_back(form.Field && IsWindow(form.Field->Handle()) ? "components exist" : "components gone");
    };
    Application.CreateForm(Form, hooks);
    // One form serves all three rounds, because closing only ends the loop and leaves the window
    // in place. Each round needs its own Run to take the quit message, or it would be left for the
    // next one.
    for (UINT close : {0u, 1u, 2u}) {
        SCOPED_TRACE(close);
        if (close == 0)
            PostMessageW(Form->Handle(), WM_CLOSE, 0, 0);                  // close box, Alt+F4
        else if (close == 1)
            PostMessageW(Application.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);  // Close on the taskbar entry
        else
            Form->Close();                                                   // Exit
        Application.Run();   // returns once the quit message arrives
        EXPECT_TRUE(Application.Terminated());
        EXPECT_TRUE(IsWindow(Form->Handle())) << "the window stays until the clean-up";
        EXPECT_TRUE(events.empty());
    }
    // Kept beforehand, since Shutdown destroys the form and its handle can no longer be asked for
    // afterwards.
    HWND window = Form->Handle();
    Application.Shutdown();
    EXPECT_EQ(events, (std::vector<std::string>{"destroy after hiding", "components exist"}));
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(Application.MainForm(), nullptr);
}

// Shutdown has to return normally although the handler throws, and the dead window handle shows
// that destruction went on to the end. OnException is still set at that point, so it receives the
// error.
TEST_F(ApplicationTest, AnErrorInTheDestroyHandlerIsReportedAndDestructionGoesOn)
{
    std::vector<std::string> errors;
    Application.OnException = [&](const std::exception& error) { errors.emplace_back(error.what()); };
    TTestForm::THooks hooks;
    hooks.Destroy = [](TTestForm&) { throw Exception("C:\\x.ini に書き込めません"); };
    Application.CreateForm(Form, hooks);
    HWND window = Form->Handle();
    Application.Shutdown();
    EXPECT_EQ(errors, std::vector<std::string>{"C:\\x.ini に書き込めません"});
    EXPECT_FALSE(IsWindow(window));
}

// Needs no form, as the application has a window of its own. The caption is read back from the
// system and Title() from the object, so the two cannot drift apart unnoticed.
TEST_F(ApplicationTest, SettingTheTitleChangesTheApplicationWindowCaption)
{
    Application.SetTitle("9132 days before");
    wchar_t caption[64] = {};
    GetWindowTextW(Application.Handle(), caption, 64);
    EXPECT_STREQ(caption, L"9132 days before");
    EXPECT_EQ(Application.Title(), "9132 days before");
}

} // namespace
