// vtdate.exe writing to a Windows console: what the console shows, read back
// from its screen, is the Japanese message itself, not its UTF-8 bytes in
// the console's code page.
#include <windows.h>

#include <chrono>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "AppProcess.h"
#include "HostPath.h"
#include "base/Handles.h"
#include "base/WideText.h"

#ifndef VT_VTDATE_FILE
#error "VT_VTDATE_FILE names the vtdate program under test"
#endif

namespace {

constexpr std::chrono::milliseconds RunTimeout = std::chrono::seconds(60);

// The screen's rows up to the cursor, without their trailing blanks.
std::wstring ScreenText(HANDLE screen)
{
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (!GetConsoleScreenBufferInfo(screen, &info)) return L"(no screen buffer)";
    std::wstring text;
    std::wstring row(static_cast<std::size_t>(info.dwSize.X), L' ');
    for (SHORT y = 0; y <= info.dwCursorPosition.Y; ++y) {
        DWORD read = 0;
        ReadConsoleOutputCharacterW(screen, row.data(), static_cast<DWORD>(row.size()), COORD{0, y}, &read);
        std::wstring line = row.substr(0, read);
        line.erase(line.find_last_not_of(L' ') + 1);
        text += line + L"\n";
    }
    return text;
}

TEST(VtDateOnAConsole, ShowsTheJapaneseMessageAsCharacters)
{
    // A console of this test's own, shared with vtdate.exe.
    FreeConsole();
    ASSERT_TRUE(AllocConsole()) << GetLastError();
    const TFileHandle screen = vt::e2e::OpenInheritable(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, OPEN_EXISTING);
    const TFileHandle keyboard = vt::e2e::OpenInheritable(L"CONIN$", GENERIC_READ | GENERIC_WRITE, OPEN_EXISTING);
    ASSERT_TRUE(screen) << GetLastError();

    vt::e2e::TAppProcess vtdate(vt::e2e::HostToWindowsPath(VT_VTDATE_FILE), L"990230 1999365",
                                {keyboard.Get(), screen.Get(), screen.Get()});
    const std::optional<DWORD> exitCode = vtdate.WaitForExit(RunTimeout);
    ASSERT_TRUE(exitCode.has_value()) << "vtdate did not end";
    EXPECT_EQ(*exitCode, 1u);  // one entry refused

    const std::wstring shown = ScreenText(screen.Get());
    EXPECT_NE(shown.find(L"vtdate: '990230' は日付ではありません\n"), std::wstring::npos) << Narrow(shown);
    EXPECT_NE(shown.find(L"1999/12/31\n"), std::wstring::npos) << Narrow(shown);
}

}  // namespace
