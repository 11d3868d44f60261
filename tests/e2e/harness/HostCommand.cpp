#include "HostCommand.h"

#include <windows.h>

#include <filesystem>

#include "HostPath.h"
#include "UniqueHandle.h"
#include "WideText.h"

#ifndef VT_E2E_ARTIFACTS_DIR
#error "VT_E2E_ARTIFACTS_DIR names the folder for screenshots"
#endif

namespace vt::e2e {

namespace {

// The quoting that Wine undoes when it builds the Unix program's argv.
std::wstring Quote(std::string_view argument)
{
    std::wstring wide = Widen(argument);
    if (!wide.empty() && wide.find_first_of(L" \t\"") == std::wstring::npos)
        return wide;
    std::wstring quoted = L"\"";
    size_t backslashes = 0;
    for (wchar_t c : wide) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes count literally except before a quote.
        quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        quoted.push_back(c);
        backslashes = 0;
    }
    quoted.append(backslashes * 2, L'\\');
    quoted.push_back(L'"');
    return quoted;
}

}  // namespace

int RunHostProgram(std::string_view program, const std::vector<std::string>& arguments)
{
    const std::wstring application = HostToWindowsPath(program);
    std::wstring commandLine = Quote(program);
    for (const auto& argument : arguments)
        commandLine += L" " + Quote(argument);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    if (!CreateProcessW(application.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &info))
        return -1;
    TUniqueHandle process(info.hProcess);
    TUniqueHandle thread(info.hThread);
    if (WaitForSingleObject(process.Get(), 30000) != WAIT_OBJECT_0)
        return -1;
    DWORD code = 0;
    GetExitCodeProcess(process.Get(), &code);
    return static_cast<int>(code);
}

void Screenshot(std::string_view name)
{
    const std::filesystem::path folder = HostToWindowsPath(VT_E2E_ARTIFACTS_DIR);
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::string file = std::string(VT_E2E_ARTIFACTS_DIR) + "/" + std::string(name) + ".png";
    RunHostProgram("/bin/sh", {"-c", "xwd -root -silent | convert xwd:- \"png:$0\"", file});
}

bool Xdotool(const std::vector<std::string>& arguments)
{
    return RunHostProgram("/usr/bin/xdotool", arguments) == 0;
}

}  // namespace vt::e2e
