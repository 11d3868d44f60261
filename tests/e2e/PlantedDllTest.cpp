// A DLL planted beside the programs never runs inside them. A zip unzipped
// in a download folder shares it with whatever else was downloaded; Windows
// looks beside the exe first for every DLL outside its KnownDLLs, so each
// program restricts the search to System32 before anything else
// (base/DllSearch.h). Wine prefers its own DLLs; told to prefer native ones
// of a name (WINEDLLOVERRIDES=<name>=n,b) it looks beside the exe first too.
// The planted DLL (planted/PlantedDll.cpp) writes a line to a file beside
// itself whenever it loads.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "AppProcess.h"
#include "AppWindows.h"
#include "HostPath.h"
#include "ProgramFile.h"
#include "TestFolder.h"
#include "TestName.h"
#include "base/Handles.h"
#include "base/WideText.h"
#include "planted/PlantedRecord.h"

#ifndef VT_VTDATE_FILE
#error "VT_VTDATE_FILE names the vtdate program under test"
#endif
#ifndef VT_PLANTED_DLL_FILE
#error "VT_PLANTED_DLL_FILE names the DLL that records that it ran"
#endif

namespace vt::e2e {
namespace {

namespace fs = std::filesystem;

// The DLLs outside Windows' KnownDLLs that the window loads after it started
// (found with WINEDEBUG=+loaddll, each name overridden to native in turn):
// user32 loads uxtheme.dll for the first window. Left out, as Windows never
// looks for them beside the exe: KnownDLLs (Wine looks for those beside the
// exe too when told native, and loads ole32 and what it imports from there
// through a delayed import of its own imm32), and version.dll, which Wine's
// own user32 imports, so that Wine loads it before the program's first
// instruction (Windows' user32 does not import it).
const std::vector<std::wstring> kWindowLoads = {L"uxtheme.dll"};
// vtdate loads no DLL after it started. The two names that a DLL planted in
// the zip's folder would take are put beside it all the same, so that a load
// of either that vtdate took up later would show.
const std::vector<std::wstring> kVtDatePlanted = {L"uxtheme.dll", L"version.dll"};

constexpr std::chrono::milliseconds kVtDateTimeout = std::chrono::seconds(60);

fs::path PlantedDll() { return HostToWindowsPath(VT_PLANTED_DLL_FILE); }

// What the planted DLLs wrote (UTF-16, a line per load), or "" if none ran.
std::string RecordIn(const fs::path& folder)
{
    std::ifstream file(folder / kPlantedRecordName, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::wstring text(bytes.size() / sizeof(wchar_t), L'\0');
    bytes.copy(reinterpret_cast<char*>(text.data()), text.size() * sizeof(wchar_t));
    return Narrow(text);
}

// Whether Wine prefers a native DLL of that name ("uxtheme.dll") to its own:
// WINEDLLOVERRIDES holds entries like "name1,name2=n,b" split by ';'. Wine
// reads it from the Unix environment that a process starts with, so ctest sets
// it for this driver and the programs it starts (tests/e2e/CMakeLists.txt).
bool WinePrefersNative(const std::wstring& dll)
{
    const std::wstring stem = fs::path(dll).stem().wstring();
    const DWORD size = GetEnvironmentVariableW(L"WINEDLLOVERRIDES", nullptr, 0);
    std::wstring overrides(size, L'\0');
    overrides.resize(GetEnvironmentVariableW(L"WINEDLLOVERRIDES", overrides.data(), size));
    size_t entryStart = 0;
    while (entryStart <= overrides.size()) {
        const size_t entryEnd = std::min(overrides.find(L';', entryStart), overrides.size());
        const std::wstring entry = overrides.substr(entryStart, entryEnd - entryStart);
        const size_t equals = entry.find(L'=');
        if (equals != std::wstring::npos && entry.compare(equals + 1, 1, L"n") == 0) {
            const std::wstring names = L"," + entry.substr(0, equals) + L",";
            if (names.find(L"," + stem + L",") != std::wstring::npos)
                return true;
        }
        entryStart = entryEnd + 1;
    }
    return false;
}

// Puts the planted DLL beside the program under each name; false (with the
// test failed) if Wine would not load it there anyway, so that the test
// cannot pass for want of a DLL that could run.
bool Plant(const fs::path& folder, const std::vector<std::wstring>& names)
{
    for (const auto& name : names) {
        if (!WinePrefersNative(name)) {
            ADD_FAILURE() << "WINEDLLOVERRIDES does not make Wine prefer a native " << Narrow(name)
                          << ": the planted DLL could not load, with or without the protection";
            return false;
        }
        fs::copy_file(PlantedDll(), folder / name);
    }
    return true;
}

struct TConsoleRun
{
    DWORD ExitCode = 0;
    std::string Output;
};

// Runs a console program in its own folder, without input, its output to a
// file there; nothing if it does not end in time.
std::optional<TConsoleRun> RunInFolder(const fs::path& program, const std::wstring& arguments)
{
    const fs::path outputFile = program.parent_path() / L"output.txt";
    TConsoleRun run;
    {
        const TFileHandle output = OpenInheritable(outputFile, GENERIC_WRITE, CREATE_ALWAYS);
        const TFileHandle input = OpenInheritable(L"NUL", GENERIC_READ, OPEN_EXISTING);
        if (!output || !input)
            throw std::runtime_error("cannot open the standard handles, error " + std::to_string(GetLastError()));
        TAppProcess process(program, arguments, {input.Get(), output.Get(), output.Get()});
        const std::optional<DWORD> exitCode = process.WaitForExit(kVtDateTimeout);
        if (!exitCode)
            return std::nullopt;
        run.ExitCode = *exitCode;
    }
    std::ifstream file(outputFile, std::ios::binary);
    run.Output.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return run;
}

TEST(PlantedDll, NeverRunsInTheWindow)
{
    const TTestFolder folder(TestName(), ProgramFile());
    ASSERT_TRUE(Plant(folder.Folder(), kWindowLoads));

    TAppProcess program(folder.Program());
    const HWND form = WaitForWindow(program.Id(), L"TFTarvin");
    ASSERT_NE(form, nullptr) << "the window did not appear; planted DLLs: " << RecordIn(folder.Folder());
    PostMessageW(form, WM_CLOSE, 0, 0);
    const std::optional<DWORD> exitCode = program.WaitForExit(kPatience);
    ASSERT_TRUE(exitCode.has_value()) << "the program did not end";
    EXPECT_EQ(*exitCode, 0u);
    EXPECT_EQ(RecordIn(folder.Folder()), "") << "a planted DLL ran";
}

TEST(PlantedDll, NeverRunsInVtDate)
{
    // The zip's layout: vtdate.exe beside the window's exe.
    const TTestFolder folder(TestName(), ProgramFile());
    const fs::path vtdate = folder.Folder() / L"vtdate.exe";
    fs::copy_file(HostToWindowsPath(VT_VTDATE_FILE), vtdate);
    ASSERT_TRUE(Plant(folder.Folder(), kVtDatePlanted));

    const std::optional<TConsoleRun> run = RunInFolder(vtdate, L"1999365");
    ASSERT_TRUE(run.has_value()) << "vtdate did not end";
    EXPECT_EQ(run->ExitCode, 0u);
    EXPECT_EQ(run->Output, "1999/12/31\n");
    EXPECT_EQ(RecordIn(folder.Folder()), "") << "a planted DLL ran";
}

}  // namespace
}  // namespace vt::e2e
