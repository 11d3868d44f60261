#include "HostProcess.h"

#include <windows.h>

#include <cstdint>
#include <cwctype>
#include <sstream>
#include <thread>
#include <vector>

#include "base/Handles.h"

namespace {

const std::wstring ProcFolder = L"Z:\\proc\\";

// One wake-up of a Wine thread takes several round trips to wineserver,
// each a timeslice of its own, within a millisecond: sampling every few
// milliseconds folds them into the one wake-up they belong to.
constexpr std::chrono::milliseconds SampleStep{4};

// /proc files report a size of 0: read until the end instead.
std::string ReadWholeFile(const std::wstring& path)
{
    TFileHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                 OPEN_EXISTING, 0, nullptr));
    std::string text;
    char buffer[4096];
    DWORD read = 0;
    while (file && ReadFile(file.Get(), buffer, sizeof buffer, &read, nullptr) && read > 0)
        text.append(buffer, read);
    return text;
}

std::vector<std::wstring> NumberedFolders(const std::wstring& folder)
{
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found;
    const TFindHandle search(FindFirstFileW((folder + L"*").c_str(), &found));
    if (!search)
        return names;
    do {
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && std::iswdigit(found.cFileName[0]))
            names.emplace_back(found.cFileName);
    } while (FindNextFileW(search.Get(), &found));
    return names;
}

std::wstring LowerCase(std::wstring text)
{
    for (wchar_t& c : text)
        c = static_cast<wchar_t>(std::towlower(c));
    return text;
}

// Wine puts the Windows command line into the host's, so the exe's full
// path (in a folder of this run's own) names exactly one process. A kernel
// without scheduler statistics gives no figure rather than a zero.
std::optional<std::wstring> HostProcessFolder(const std::wstring& exePath)
{
    const std::wstring wanted = LowerCase(exePath);
    for (const std::wstring& process : NumberedFolders(ProcFolder)) {
        const std::string raw = ReadWholeFile(ProcFolder + process + L"\\cmdline");
        const std::wstring commandLine(raw.begin(), raw.end());   // paths of ours are ASCII
        if (LowerCase(commandLine).find(wanted) != std::wstring::npos &&
            !ReadWholeFile(ProcFolder + process + L"\\schedstat").empty())
            return ProcFolder + process + L"\\task\\";
    }
    return std::nullopt;
}

// Summed over the threads: "<ns on cpu> <ns waiting to run> <timeslices>".
std::uint64_t Timeslices(const std::wstring& taskFolder, const std::vector<std::wstring>& tasks)
{
    std::uint64_t total = 0;
    for (const std::wstring& task : tasks) {
        std::istringstream fields(ReadWholeFile(taskFolder + task + L"\\schedstat"));
        std::uint64_t runTime = 0, waitTime = 0, timeslices = 0;
        if (fields >> runTime >> waitTime >> timeslices)
            total += timeslices;
    }
    return total;
}

} // namespace

std::optional<double> WakeUpsPerSecond(const std::wstring& exePath, std::chrono::milliseconds span)
{
    const std::optional<std::wstring> taskFolder = HostProcessFolder(exePath);
    if (!taskFolder) {
        std::this_thread::sleep_for(span);
        return std::nullopt;
    }
    const std::vector<std::wstring> tasks = NumberedFolders(*taskFolder);
    // A sample that finds new timeslices after one that found none starts a wake-up.
    int wakeUps = 0;
    bool wasBusy = false;
    std::uint64_t last = Timeslices(*taskFolder, tasks);
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < span) {
        std::this_thread::sleep_for(SampleStep);
        const std::uint64_t now = Timeslices(*taskFolder, tasks);
        const bool busy = now > last;
        wakeUps += busy && !wasBusy ? 1 : 0;
        wasBusy = busy;
        last = now;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return wakeUps / seconds;
}
