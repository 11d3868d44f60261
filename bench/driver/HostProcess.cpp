#include "HostProcess.h"

#include <cstdint>
#include <cwctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path ProcFolder = L"Z:\\proc";

// One wake-up of a Wine thread takes several round trips to wineserver,
// each a timeslice of its own, within a millisecond: sampling every few
// milliseconds folds them into the one wake-up they belong to.
constexpr std::chrono::milliseconds SampleStep{4};

// Read to the end: /proc files report a size of 0.
std::string ReadWholeFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::vector<fs::path> NumberedFolders(const fs::path& folder)
{
    std::vector<fs::path> found;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        if (std::iswdigit(entry->path().filename().wstring().front()))
            found.push_back(entry->path());
    return found;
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
std::vector<fs::path> HostThreads(const std::wstring& exePath)
{
    const std::wstring wanted = LowerCase(exePath);
    for (const fs::path& process : NumberedFolders(ProcFolder)) {
        const std::string raw = ReadWholeFile(process / "cmdline");
        const std::wstring commandLine(raw.begin(), raw.end());   // paths of ours are ASCII
        if (LowerCase(commandLine).find(wanted) != std::wstring::npos && !ReadWholeFile(process / "schedstat").empty())
            return NumberedFolders(process / "task");
    }
    return {};
}

// Summed over the threads: "<ns on cpu> <ns waiting to run> <timeslices>".
std::uint64_t Timeslices(const std::vector<fs::path>& threads)
{
    std::uint64_t total = 0;
    for (const fs::path& thread : threads) {
        std::ifstream fields(thread / "schedstat");
        std::uint64_t runTime = 0, waitTime = 0, timeslices = 0;
        if (fields >> runTime >> waitTime >> timeslices)
            total += timeslices;
    }
    return total;
}

} // namespace

std::optional<double> WakeUpsPerSecond(const std::wstring& exePath, std::chrono::milliseconds span)
{
    const std::vector<fs::path> threads = HostThreads(exePath);
    if (threads.empty()) {
        std::this_thread::sleep_for(span);
        return std::nullopt;
    }
    // A sample that finds new timeslices after one that found none starts a wake-up.
    int wakeUps = 0;
    bool wasBusy = false;
    std::uint64_t last = Timeslices(threads);
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < span) {
        std::this_thread::sleep_for(SampleStep);
        const std::uint64_t now = Timeslices(threads);
        wakeUps += now > last && !wasBusy ? 1 : 0;
        wasBusy = now > last;
        last = now;
    }
    return wakeUps / std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
