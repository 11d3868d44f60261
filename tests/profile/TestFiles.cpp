/*
 * Gives the profile tests their temp folders and raw file access, independent of the classes under
 * test. Paths go in and out in their plain form; ExtendedPath adds the prefix just before most
 * Windows calls, which lets the helpers work past 260 characters. Failures mostly become a
 * std::runtime_error through Fail, while the listings all build on Entries.
 */
#include "TestFiles.h"

#include <windows.h>

#include <algorithm>
#include <stdexcept>

#include "base/Handles.h"
#include "base/WideText.h"

namespace {

// Call it straight after the Windows call that failed, since it reports GetLastError, which a
// later call may overwrite.
[[noreturn]] void Fail(const char* what, const std::wstring& path)
{
    throw std::runtime_error(std::string(what) + " failed (" + std::to_string(GetLastError()) + "): " + Narrow(path));
}

struct TEntry {
    std::wstring Name;
    bool IsFolder;
};

std::vector<TEntry> Entries(const std::wstring& folder)
{
    std::vector<TEntry> entries;
    WIN32_FIND_DATAW data;
    const TFindHandle find(FindFirstFileW(ExtendedPath(folder + L"\\*").c_str(), &data));
    if (!find)
        Fail("FindFirstFileW", folder);
    // FindFirstFileW has already filled in the first entry, so the body runs before the next one
    // is fetched.
    do {
        const std::wstring name = data.cFileName;
        if (name != L"." && name != L"..")
            entries.push_back({name, (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0});
    } while (FindNextFileW(find.Get(), &data));
    return entries;
}

// Empties a folder before removing it, because RemoveDirectoryW refuses one that still has
// content. Entries has finished its list before the first deletion, so the deletions cannot
// disturb the search.
void RemoveTree(const std::wstring& folder)
{
    for (const TEntry& entry : Entries(folder)) {
        const std::wstring path = folder + L"\\" + entry.Name;
        if (entry.IsFolder)
            RemoveTree(path);
        else
            DeleteFileW(ExtendedPath(path).c_str());
    }
    RemoveDirectoryW(ExtendedPath(folder).c_str());
}

// Lists paths relative to the starting folder, each folder ahead of its content and marked by a
// trailing backslash: "a\", then "a\b.ini".
void CollectTree(const std::wstring& folder, const std::wstring& prefix, std::vector<std::wstring>& out)
{
    for (const TEntry& entry : Entries(folder)) {
        if (entry.IsFolder) {
            out.push_back(prefix + entry.Name + L"\\");
            CollectTree(folder + L"\\" + entry.Name, prefix + entry.Name + L"\\", out);
        } else {
            out.push_back(prefix + entry.Name);
        }
    }
}

}  // namespace

TTempFolder::TTempFolder()
{
    wchar_t temp[MAX_PATH + 1];
    const DWORD length = GetTempPathW(MAX_PATH + 1, temp);
    // GetTempPathW gives the size it needs when the buffer is too small, so a length above
    // MAX_PATH means that the buffer holds no usable path.
    if (length == 0 || length > MAX_PATH)
        Fail("GetTempPathW", L"");
    const std::wstring base = std::wstring(temp, length) + L"vt-profile-" + std::to_wstring(GetCurrentProcessId()) + L"-";
    for (int n = 0;; ++n) {
        FPath = base + std::to_wstring(n);
        if (CreateDirectoryW(FPath.c_str(), nullptr))
            return;
        // Only a name already taken leads on to the next number; with any other error the loop
        // could go on forever.
        if (GetLastError() != ERROR_ALREADY_EXISTS)
            Fail("CreateDirectoryW", FPath);
    }
}

TTempFolder::~TTempFolder()
{
    // A folder left behind in the temp folder fails no test.
    try {
        // RemoveTree can throw through Entries, and an exception that leaves a destructor ends the
        // program.
        RemoveTree(FPath);
    } catch (const std::exception&) {
    }
}

// Creates the folders one level at a time, as CreateDirectoryW makes only the last part of a path.
// A level that exists already is accepted, so calls can share parent folders.
std::wstring TTempFolder::MakeFolder(std::wstring_view relative) const
{
    std::wstring path = FPath;
    std::size_t start = 0;
    while (start <= relative.size()) {
        // After the last backslash find gives npos, which min cuts to the length. For "a\b" the
        // parts are 0 to 1 and 2 to 3; start then becomes 4 and the loop ends.
        const std::size_t end = std::min(relative.find(L'\\', start), relative.size());
        path += L"\\";
        path += relative.substr(start, end - start);
        if (!CreateDirectoryW(ExtendedPath(path).c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
            Fail("CreateDirectoryW", path);
        start = end + 1;
    }
    return path;
}

// Expects a full path with backslashes, as Windows takes the extended form literally. The prefix
// is tested first because it too begins with two backslashes; "\\server\share" becomes
// "\\?\UNC\server\share".
std::wstring ExtendedPath(const std::wstring& path)
{
    if (path.starts_with(L"\\\\?\\"))
        return path;
    if (path.starts_with(L"\\\\"))
        return L"\\\\?\\UNC\\" + path.substr(2);
    return L"\\\\?\\" + path;
}

// Gives nothing when the file cannot be opened, which callers can tell from the empty string of an
// empty file.
std::optional<std::string> ReadBytes(const std::wstring& path)
{
    const TFileHandle file(CreateFileW(ExtendedPath(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file)
        return std::nullopt;
    std::string bytes;
    char chunk[4096];
    DWORD read = 0;
    while (ReadFile(file.Get(), chunk, sizeof chunk, &read, nullptr) && read > 0)
        bytes.append(chunk, read);
    return bytes;
}

// Replaces whatever the file held before, and treats a write that stored fewer bytes than asked as
// a failure.
void WriteBytes(const std::wstring& path, std::string_view bytes)
{
    const TFileHandle file(CreateFileW(ExtendedPath(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                       FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    if (!file ||
        !WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ||
        written != bytes.size())
        Fail("WriteFile", path);
}

std::vector<std::wstring> FolderEntries(const std::wstring& folder)
{
    std::vector<std::wstring> names;
    for (const TEntry& entry : Entries(folder))
        names.push_back(entry.IsFolder ? entry.Name + L"\\" : entry.Name);
    // The order in which Windows finds entries depends on the file system; sorting makes the
    // result comparable.
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::wstring> TreeEntries(const std::wstring& folder)
{
    std::vector<std::wstring> paths;
    CollectTree(folder, L"", paths);
    std::sort(paths.begin(), paths.end());
    return paths;
}

// Writes the byte-order mark and then each 16-bit unit with its low byte first, so 値 (U+5024)
// becomes 24 50. Surrogate pairs pass through as two units.
std::string Utf16FileBytes(std::wstring_view text)
{
    std::string bytes = "\xFF\xFE";
    for (const wchar_t c : text) {
        bytes += static_cast<char>(c & 0xFF);
        bytes += static_cast<char>((c >> 8) & 0xFF);
    }
    return bytes;
}
