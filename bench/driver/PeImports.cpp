/*
 * Reads an executable as plain bytes and reports its size, its bitness and the DLLs it names.
 * ReadExeFacts loads the whole file into a TPeImage, whose constructor checks the headers and
 * notes where the data directories and sections are. ImportedDlls then walks both import tables,
 * turning the addresses in them into file offsets through the section table. The names come out in
 * lower case, the form that IsSystemDll compares with.
 */
#include "PeImports.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string_view>

namespace {

// Owns the file's bytes and hands out references into them; these stay valid because FBytes is not
// changed after construction. Structures are read through At, which throws instead of reading past
// the end.
class TPeImage
{
public:
    explicit TPeImage(std::vector<char> bytes) : FBytes(std::move(bytes))
    {
        const auto& dos = At<IMAGE_DOS_HEADER>(0);
        if (dos.e_magic != IMAGE_DOS_SIGNATURE)
            throw std::runtime_error("not an executable (no MZ header)");
        // A negative e_lfanew becomes a huge size_t here, which the bounds check in At turns into
        // an exception.
        const size_t nt = static_cast<size_t>(dos.e_lfanew);
        if (At<DWORD>(nt) != IMAGE_NT_SIGNATURE)
            throw std::runtime_error("not a PE executable");
        const auto& file = At<IMAGE_FILE_HEADER>(nt + sizeof(DWORD));
        const size_t optional = nt + sizeof(DWORD) + sizeof(IMAGE_FILE_HEADER);
        const WORD magic = At<WORD>(optional);
        // The magic selects the header layout: the 32-bit and 64-bit forms keep their data
        // directories at different offsets, so each needs its own type.
        if (magic == IMAGE_NT_OPTIONAL_HDR64_MAGIC) {
            FIs64Bit = true;
            const auto& header = At<IMAGE_OPTIONAL_HEADER64>(optional);
            CopyDirectories(header.DataDirectory, header.NumberOfRvaAndSizes);
        } else if (magic == IMAGE_NT_OPTIONAL_HDR32_MAGIC) {
            const auto& header = At<IMAGE_OPTIONAL_HEADER32>(optional);
            CopyDirectories(header.DataDirectory, header.NumberOfRvaAndSizes);
        } else {
            throw std::runtime_error("unknown PE optional header");
        }
        // The section table follows the optional header at the size the file declares, not at
        // sizeof, since that header may carry fewer directories than the full structure.
        FSections = optional + file.SizeOfOptionalHeader;
        FSectionCount = file.NumberOfSections;
    }

    bool Is64Bit() const { return FIs64Bit; }

    std::vector<std::string> ImportedDlls() const
    {
        std::vector<std::string> names;
        // Both tables list one record per DLL and end with a zeroed record;
        // the DLL's name is the one field that we need from either.
        if (const DWORD rva = FDirectories[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress) {
            // The address is translated once and the records are then read one after the other. A
            // table without its closing record ends in the exception from At.
            for (size_t offset = OffsetOf(rva);; offset += sizeof(IMAGE_IMPORT_DESCRIPTOR)) {
                const auto& entry = At<IMAGE_IMPORT_DESCRIPTOR>(offset);
                if (entry.Name == 0)
                    break;
                names.push_back(StringAt(entry.Name));
            }
        }
        if (const DWORD rva = FDirectories[IMAGE_DIRECTORY_ENTRY_DELAY_IMPORT].VirtualAddress) {
            for (size_t offset = OffsetOf(rva);; offset += sizeof(IMAGE_DELAYLOAD_DESCRIPTOR)) {
                const auto& entry = At<IMAGE_DELAYLOAD_DESCRIPTOR>(offset);
                if (entry.DllNameRVA == 0)
                    break;
                names.push_back(StringAt(entry.DllNameRVA));
            }
        }
        return names;
    }

private:
    std::vector<char> FBytes;
    std::array<IMAGE_DATA_DIRECTORY, IMAGE_NUMBEROF_DIRECTORY_ENTRIES> FDirectories{};
    size_t FSections = 0;
    size_t FSectionCount = 0;
    bool FIs64Bit = false;

    template <typename T>
    const T& At(size_t offset) const
    {
        // The first test keeps the subtraction from wrapping around. In a file of 100 bytes, a
        // DWORD at offset 98 has 2 bytes left of the 4 it needs and throws.
        if (offset > FBytes.size() || FBytes.size() - offset < sizeof(T))
            throw std::runtime_error("PE structure beyond the end of the file");
        return *reinterpret_cast<const T*>(FBytes.data() + offset);
    }

    void CopyDirectories(const IMAGE_DATA_DIRECTORY* directories, DWORD count)
    {
        // The file's count may exceed the array, so it is capped. With a smaller count the
        // remaining entries stay zero, which ImportedDlls takes as "no such table".
        std::copy_n(directories, std::min<size_t>(count, FDirectories.size()), FDirectories.begin());
    }

    // Turns an address in the loaded image into an offset in the file. With a section at address
    // 0x2000 whose data starts at 0x800 in the file, 0x2010 gives 0x810. The result may still lie
    // past the end of the file, so the callers check it.
    size_t OffsetOf(DWORD rva) const
    {
        for (size_t i = 0; i < FSectionCount; ++i) {
            const auto& section = At<IMAGE_SECTION_HEADER>(FSections + i * sizeof(IMAGE_SECTION_HEADER));
            const DWORD extent = std::max(section.Misc.VirtualSize, section.SizeOfRawData);
            if (rva >= section.VirtualAddress && rva - section.VirtualAddress < extent)
                return section.PointerToRawData + (rva - section.VirtualAddress);
        }
        throw std::runtime_error("address outside every section");
    }

    std::string StringAt(DWORD rva) const
    {
        const size_t offset = OffsetOf(rva);
        if (offset >= FBytes.size())
            throw std::runtime_error("name beyond the end of the file");
        const char* begin = FBytes.data() + offset;
        // The search for the terminator is bounded by the bytes left, so a name without one stops
        // at the end of the file.
        return std::string(begin, strnlen(begin, FBytes.size() - offset));
    }
};

std::string LowerCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return text;
}

} // namespace

TExeFacts ReadExeFacts(const std::filesystem::path& exe)
{
    // Binary mode matters: text mode on Windows would translate line ends and stop at a Ctrl-Z
    // byte.
    std::ifstream file(exe, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot open " + exe.string());
    std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const TPeImage image(std::move(bytes));

    TExeFacts facts;
    facts.Size = std::filesystem::file_size(exe);
    facts.Is64Bit = image.Is64Bit();
    for (const std::string& name : image.ImportedDlls())
        facts.Imports.push_back(LowerCase(name));
    // std::unique drops only neighbouring duplicates, hence the sort. With the case already
    // folded, "KERNEL32.dll" and "kernel32.dll" end up as one entry, also when one comes from the
    // delay-import table.
    std::sort(facts.Imports.begin(), facts.Imports.end());
    facts.Imports.erase(std::unique(facts.Imports.begin(), facts.Imports.end()), facts.Imports.end());
    return facts;
}

bool IsSystemDll(const std::string& name)
{
    static constexpr std::string_view systemDlls[] = {
        "advapi32.dll", "comctl32.dll", "comdlg32.dll", "gdi32.dll",   "imm32.dll",  "kernel32.dll",
        "msvcrt.dll",   "ole32.dll",    "oleaut32.dll", "shell32.dll", "shlwapi.dll", "ucrtbase.dll",
        "user32.dll",   "uxtheme.dll",  "version.dll",  "winmm.dll",   "ws2_32.dll"};
    // The Universal CRT's forwarders, part of Windows 10 and later and of
    // every updated Windows 7.
    if (name.starts_with("api-ms-win-crt-"))
        return true;
    // An exact, case-sensitive match: "KERNEL32.dll" would give false, so names must arrive in
    // lower case.
    return std::find(std::begin(systemDlls), std::end(systemDlls), name) != std::end(systemDlls);
}
