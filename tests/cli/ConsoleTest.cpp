// vtdate.exe writing to a Windows console: what the console shows, read back
// from its screen, is the Japanese message itself, not its UTF-8 bytes in
// the console's code page.
#include <windows.h>

#include <string>

#include <gtest/gtest.h>

#include "HostPath.h"
#include "base/Handles.h"
#include "base/WideText.h"

#ifndef VT_VTDATE_FILE
#error "VT_VTDATE_FILE names the vtdate program under test"
#endif

namespace {

constexpr DWORD RunTimeoutMs = 60000;

TFileHandle OpenConsoleFile(const wchar_t* name)
{
    // Inheritable, so that vtdate.exe gets them as its standard handles.
    SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    return TFileHandle(CreateFileW(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                     &inheritable, OPEN_EXISTING, 0, nullptr));
}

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
    const TFileHandle screen = OpenConsoleFile(L"CONOUT$");
    const TFileHandle keyboard = OpenConsoleFile(L"CONIN$");
    ASSERT_TRUE(screen) << GetLastError();

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = keyboard.Get();
    startup.hStdOutput = screen.Get();
    startup.hStdError = screen.Get();
    const std::wstring program = vt::e2e::HostToWindowsPath(VT_VTDATE_FILE);
    std::wstring command = L"\"" + program + L"\" 990230 1999365";
    PROCESS_INFORMATION started{};
    ASSERT_TRUE(CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                               &startup, &started))
        << GetLastError();
    const TKernelHandle process(started.hProcess);
    const TKernelHandle thread(started.hThread);
    ASSERT_EQ(WaitForSingleObject(process.Get(), RunTimeoutMs), WAIT_OBJECT_0);
    DWORD exitCode = 0;
    GetExitCodeProcess(process.Get(), &exitCode);
    EXPECT_EQ(exitCode, 1u);  // one entry refused

    const std::wstring shown = ScreenText(screen.Get());
    EXPECT_NE(shown.find(L"vtdate: '99/02/30' は日付ではありません\n"), std::wstring::npos) << Narrow(shown);
    EXPECT_NE(shown.find(L"1999/12/31\n"), std::wstring::npos) << Narrow(shown);
}

}  // namespace
