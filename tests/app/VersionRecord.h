// What a version record of this project holds, for both program files: the
// company, the product and project()'s version, around each file's own
// strings, and the checks that each file's resource test makes of them.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace vt::test {

// One string of a record's string table, as a test expects to read it.
struct TVersionString
{
    const wchar_t* Key;
    std::wstring Value;
};

// The strings that are a program file's own.
struct TFileStrings
{
    std::wstring FileDescription;
    std::wstring InternalName;
    TVersionString Legal;               // LegalCopyright or LegalTrademarks
    std::wstring OriginalFilename;
    std::vector<TVersionString> After;  // after the product's version
};

// The whole string table in the order in which the record holds it.
std::vector<TVersionString> VersionStrings(const TFileStrings& own);

// The fixed part names project()'s version as file and product version, and
// the file as an application of neither a debug nor a pre-release build.
void ExpectFixedPartOfTheProject(const VS_FIXEDFILEINFO& fixed);

// A language and code page pair, as VarFileInfo\Translation holds it.
struct TTranslation
{
    WORD Language;
    WORD CodePage;
};
inline constexpr WORD kUsEnglish = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);

// Windows' own version API reads the record as Explorer does: its one
// translation, and each string from the table that the translation names.
void ExpectVersionApiReads(const std::wstring& file, TTranslation translation,
                           const std::vector<TVersionString>& strings);

}  // namespace vt::test
