/*
 * Starts the program under test and checks what it shows and how it ends, all through the one run
 * held in FRun. Start has to come first, since the other methods dereference that optional
 * unchecked.
 */
#include "CountingWindow.h"

#include "CountdownOracle.h"
#include "ProgramFile.h"
#include "TestName.h"

namespace vt::e2e {

TProgramRun& TCountingWindow::Start()
{
    return FRun.emplace(TestName(), ProgramFile());
}

void TCountingWindow::ExpectCountShown(const std::string& count)
{
    EXPECT_TRUE(FRun->LabelShown());
    EXPECT_EQ(FRun->LabelText(), count);
    EXPECT_EQ(FRun->Caption(), "Y2K");
    EXPECT_EQ(FRun->Title(), count);
}

void TCountingWindow::ExpectTodaysCountShown()
{
    const std::string before = ExpectedCountTextToday();
    const std::string label = FRun->LabelText();
    const std::string after = ExpectedCountTextToday();
    EXPECT_TRUE(label == before || label == after) << label << " on a day of " << before;
    ExpectCountShown(label);
}

void TCountingWindow::ExpectClosesWithExitCode0()
{
    PostMessageW(FRun->Form(), WM_CLOSE, 0, 0);
    const auto exitCode = FRun->WaitForExit();
    // A failed ASSERT leaves only this method; callers that must stop need
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(exitCode.has_value()) << "the program did not end";
    EXPECT_EQ(*exitCode, 0u);
}

}  // namespace vt::e2e
