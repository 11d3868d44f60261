/*
 * Starts Unix programs through /bin/sh and learns their exit codes from a marker file that it
 * polls for. Screenshot, ReadScreenText and Xdotool all go through RunHostProgram. Paths reach the
 * shell in Unix form and pass through HostToWindowsPath where this process opens them itself.
 */
#include "HostCommand.h"

#include <windows.h>

#include <filesystem>
#include <fstream>

#include "AppWindows.h"
#include "HostPath.h"
#include "base/Handles.h"
#include "base/WideText.h"

#ifndef VT_E2E_ARTIFACTS_DIR
#error "VT_E2E_ARTIFACTS_DIR names the folder for screenshots"
#endif

namespace vt::e2e {

namespace {

// The quoting that Wine undoes when it builds the Unix program's argv.
std::wstring Quote(std::string_view argument)
{
    std::wstring wide = Widen(argument);
    // An empty argument needs quotes too, or it would vanish from the command line.
    if (!wide.empty() && wide.find_first_of(L" \t\"") == std::wstring::npos)
        return wide;
    std::wstring quoted = L"\"";
    size_t backslashes = 0;
    for (wchar_t c : wide) {
        // A run of backslashes is held back until the next character decides: one before a quote
        // becomes three and the quote, one before a letter stays single.
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes count literally except before a quote.
        quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        quoted.push_back(c);
        backslashes = 0;
    }
    // The closing quote follows these, so they are doubled; otherwise the last would escape it and
    // the next argument would run into this one.
    quoted.append(backslashes * 2, L'\\');
    quoted.push_back(L'"');
    return quoted;
}

}  // namespace

int RunHostProgram(std::string_view program, const std::vector<std::string>& arguments)
{
    // Wine gives no process handle for a Unix program, so it cannot be
    // waited for: a shell around it leaves its exit code in a file, written
    // under another name and renamed so that it appears whole.
    LARGE_INTEGER stamp{};
    QueryPerformanceCounter(&stamp);
    // Process id and counter keep a marker left by another call from being taken for this one's.
    const std::string marker = "/tmp/vt-e2e-" + std::to_string(GetCurrentProcessId()) + "-"
                               + std::to_string(stamp.QuadPart) + ".rc";
    // After the script, sh takes the marker as $0 and the program with its arguments as "$@", so
    // none is split again. Not const, because CreateProcessW may write to the buffer.
    std::wstring commandLine = L"/bin/sh -c "
                               + Quote("m=$0; \"$@\"; echo $? > \"$m.part\"; mv \"$m.part\" \"$m\"")
                               + L" " + Quote(marker) + L" " + Quote(program);
    for (const auto& argument : arguments)
        commandLine += L" " + Quote(argument);

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    if (!CreateProcessW(L"Z:\\bin\\sh", commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &info))
        return -1;
    const TKernelHandle process(info.hProcess);
    const TKernelHandle thread(info.hThread);

    const std::filesystem::path markerFile = HostToWindowsPath(marker);
    // The error_code overload makes a failed look count as not there yet instead of throwing out
    // of the poll.
    std::error_code ignored;
    if (!WaitUntil([&] { return std::filesystem::exists(markerFile, ignored); }, std::chrono::seconds(30)))
        return -1;
    int code = -1;
    std::ifstream(markerFile) >> code;
    std::filesystem::remove(markerFile, ignored);
    return code;
}

void Screenshot(std::string_view name)
{
    const std::filesystem::path folder = HostToWindowsPath(VT_E2E_ARTIFACTS_DIR);
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::string file = std::string(VT_E2E_ARTIFACTS_DIR) + "/" + std::string(name) + ".png";
    RunHostProgram("/bin/sh", {"-c", "xwd -root -silent | convert xwd:- \"png:$0\"", file});
}

std::string ReadScreenText(const RECT& area, std::string_view name)
{
    const std::filesystem::path folder = HostToWindowsPath(VT_E2E_ARTIFACTS_DIR);
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::string base = std::string(VT_E2E_ARTIFACTS_DIR) + "/" + std::string(name);
    // Size, then offset: left 10, top 20, right 110, bottom 50 gives 100x30+10+20.
    const std::string crop = std::to_string(area.right - area.left) + "x" + std::to_string(area.bottom - area.top)
                             + "+" + std::to_string(area.left) + "+" + std::to_string(area.top);
    // Four times enlarged and softened, small serif text reads as one line.
    if (RunHostProgram("/bin/sh", {"-c",
                                   "xwd -root -silent | convert xwd:- -crop \"$1\" +repage -scale 400% -blur 0x2"
                                   " \"png:$0.png\""
                                   " && tesseract \"$0.png\" \"$0\" --psm 7 >/dev/null 2>&1",
                                   base, crop})
        != 0)
        return {};
    // tesseract adds .txt to the output name it is given; only the first line is read.
    std::ifstream file(std::filesystem::path(HostToWindowsPath(base + ".txt")));
    std::string text;
    std::getline(file, text);
    const auto first = text.find_first_not_of(" \t\r\f");
    const auto last = text.find_last_not_of(" \t\r\f");
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

bool Xdotool(const std::vector<std::string>& arguments)
{
    return RunHostProgram("/usr/bin/xdotool", arguments) == 0;
}

}  // namespace vt::e2e
