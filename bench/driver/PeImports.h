// What an executable file needs from the system: the DLLs named in its
// import and delay-import tables, read from the file without loading it
// (so the i686 exe can be inspected from a 64-bit driver).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct TExeFacts
{
    std::uintmax_t Size = 0;
    bool Is64Bit = false;
    std::vector<std::string> Imports;   // lower case, sorted, each once
};

// Throws std::runtime_error when the file is not a PE executable.
TExeFacts ReadExeFacts(const std::filesystem::path& exe);

// True for the DLLs that every Windows from 7 on ships, which a copied exe
// can rely on finding.
bool IsSystemDll(const std::string& lowerCaseName);
