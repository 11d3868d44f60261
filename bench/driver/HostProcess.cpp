#include "HostProcess.h"

#include <windows.h>

#include <cwctype>
#include <sstream>

#include "base/Handles.h"

namespace {

const std::wstring ProcFolder = L"Z:\\proc\\";

// /proc files report a size of 0: read until the end instead.
std::string ReadWholeFile(const std::wstring& path)
{
    TFileHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                 OPEN_EXISTING, 0, nullptr));
    std::string text;
    if (!file)
        return text;
    char buffer[4096];
    DWORD read = 0;
    while (ReadFile(file.Get(), buffer, sizeof buffer, &read, nullptr) && read > 0)
        text.append(buffer, read);
    return text;
}

template <typename Visit>
void ForEachNumberedFolder(const std::wstring& folder, Visit visit)
{
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder + L"*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && std::iswdigit(found.cFileName[0]))
            visit(std::wstring(found.cFileName));
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

std::wstring LowerCase(std::wstring text)
{
    for (wchar_t& c : text)
        c = static_cast<wchar_t>(std::towlower(c));
    return text;
}

} // namespace

THostProcess::THostProcess(unsigned long id) : FId(id)
{
    const std::wstring taskFolder = ProcFolder + std::to_wstring(id) + L"\\task\\";
    ForEachNumberedFolder(taskFolder,
                          [&](const std::wstring& task) { FTaskStatFiles.push_back(taskFolder + task + L"\\schedstat"); });
}

std::optional<THostProcess> THostProcess::Find(const std::wstring& exePath)
{
    if (GetFileAttributesW((ProcFolder + L"self\\schedstat").c_str()) == INVALID_FILE_ATTRIBUTES)
        return std::nullopt;
    // Wine puts the Windows command line into the host's, so the exe's
    // full path (in a folder of this run's own) names exactly one process.
    const std::wstring wanted = LowerCase(exePath);
    std::optional<unsigned long> match;
    ForEachNumberedFolder(ProcFolder, [&](const std::wstring& process) {
        const std::string raw = ReadWholeFile(ProcFolder + process + L"\\cmdline");
        const std::wstring commandLine(raw.begin(), raw.end());   // paths of ours are ASCII
        if (LowerCase(commandLine).find(wanted) != std::wstring::npos)
            match = std::stoul(process);
    });
    if (!match)
        return std::nullopt;
    return THostProcess(*match);
}

TSchedulerCounters THostProcess::Counters() const
{
    TSchedulerCounters total;
    for (const std::wstring& file : FTaskStatFiles) {
        // "<ns on cpu> <ns waiting to run> <timeslices>"
        std::istringstream fields(ReadWholeFile(file));
        std::uint64_t runTime = 0, waitTime = 0, timeslices = 0;
        if (fields >> runTime >> waitTime >> timeslices) {
            total.RunTimeNs += runTime;
            total.Timeslices += timeslices;
        }
    }
    return total;
}

void TWakeupCounter::Sample(std::uint64_t timeslices)
{
    const bool busy = FLast && timeslices > *FLast;
    if (busy && !FWasBusy)
        ++FWakeUps;
    FWasBusy = busy;
    FLast = timeslices;
}
