// Real files for the profile tests: a fresh folder under the temp folder
// that goes away with everything in it, and byte-level access to files at
// any path length (through the "\\?\" form), so that what the profile
// functions wrote is checked on disk, not through the functions themselves.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TTempFolder {
public:
    TTempFolder();
    ~TTempFolder();
    TTempFolder(const TTempFolder&) = delete;
    TTempFolder& operator=(const TTempFolder&) = delete;

    // Full path, without a trailing backslash.
    const std::wstring& Path() const { return FPath; }
    // Makes every missing folder of Path() + "\\" + relative; gives its full path.
    std::wstring MakeFolder(std::wstring_view relative) const;

private:
    std::wstring FPath;
};

// The "\\?\" form of a full path, which every file function takes at any length.
std::wstring ExtendedPath(const std::wstring& path);

// The file's bytes; nothing when there is no such file.
std::optional<std::string> ReadBytes(const std::wstring& path);
void WriteBytes(const std::wstring& path, std::string_view bytes);

// Names as stored on disk, sorted; folders end in "\\".
std::vector<std::wstring> FolderEntries(const std::wstring& folder);
// Every file and folder below, as paths relative to the folder, sorted.
std::vector<std::wstring> TreeEntries(const std::wstring& folder);

// A text's bytes in UTF-16LE after a byte-order mark, as Notepad saves "Unicode".
std::string Utf16FileBytes(std::wstring_view text);
