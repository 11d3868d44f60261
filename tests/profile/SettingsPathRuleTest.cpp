/*
 * Checks the rule that turns an exe's path into the path of its settings file, from a table of
 * path texts alone. None of the files or folders named is created, so the table can hold drives,
 * servers and streams that the test machine lacks.
 */
#include <string>

#include <gtest/gtest.h>

#include "profile/SettingsPath.h"

namespace {

// Adds no separator, so the part has to bring its own leading backslash.
std::wstring Repeated(const std::wstring& part, int times)
{
    std::wstring text;
    for (int i = 0; i < times; ++i)
        text += part;
    return text;
}

TEST(SettingsPathFor, ReplacesTheExtensionOfTheLastNameOnly)
{
    // Twelve times 36 characters make 432. Every folder name ends in ".d", so the long case
    // without an extension also has a dot that must not be taken for one.
    const std::wstring deep = Repeated(L"\\A folder name that is rather long.d", 12);
    // A dot starts the extension only if no backslash or colon follows it. "Velmo.Tarvin.exe"
    // loses just ".exe", "C:\My.Tools\VelmoTarvin" has its last dot in a folder name and so gains
    // ".ini" at the end, and so does "Velmo.exe:stream". A lone trailing dot counts as an
    // extension and is replaced.
    const struct {
        const char* Label;
        std::wstring ExePath;
        std::wstring SettingsPath;
    } cases[] = {
        {"an ordinary exe", L"C:\\Tools\\VelmoTarvin.exe", L"C:\\Tools\\VelmoTarvin.ini"},
        {"renamed and moved", L"D:\\Apps\\Y2K.EXE", L"D:\\Apps\\Y2K.ini"},
        {"no extension", L"C:\\Tools\\VelmoTarvin", L"C:\\Tools\\VelmoTarvin.ini"},
        {"a dot in a folder name", L"C:\\My.Tools\\VelmoTarvin", L"C:\\My.Tools\\VelmoTarvin.ini"},
        {"dots in folder and name", L"C:\\My.Tools\\Velmo.Tarvin.exe", L"C:\\My.Tools\\Velmo.Tarvin.ini"},
        {"a name ending in a dot", L"C:\\Tools\\VelmoTarvin.", L"C:\\Tools\\VelmoTarvin.ini"},
        {"a name that is all extension", L"C:\\Tools\\.exe", L"C:\\Tools\\.ini"},
        {"a colon after the last dot", L"C:\\Tools\\Velmo.exe:stream", L"C:\\Tools\\Velmo.exe:stream.ini"},
        {"drive-relative", L"C:VelmoTarvin", L"C:VelmoTarvin.ini"},
        {"UNC", L"\\\\server\\share\\VelmoTarvin.exe", L"\\\\server\\share\\VelmoTarvin.ini"},
        {"UNC server with dots", L"\\\\files.example.org\\share\\VelmoTarvin", L"\\\\files.example.org\\share\\VelmoTarvin.ini"},
        {"extended-length", L"\\\\?\\C:\\Tools\\VelmoTarvin.exe", L"\\\\?\\C:\\Tools\\VelmoTarvin.ini"},
        {"longer than 260 characters", L"C:" + deep + L"\\VelmoTarvin.exe", L"C:" + deep + L"\\VelmoTarvin.ini"},
        {"long, no extension", L"C:" + deep + L"\\VelmoTarvin", L"C:" + deep + L"\\VelmoTarvin.ini"},
        {"non-ASCII", L"C:\\ツール\\ヴェルモ.タルヴィン.exe", L"C:\\ツール\\ヴェルモ.タルヴィン.ini"},
        {"non-ASCII folder with a dot", L"C:\\日本.語\\ヴェルモ", L"C:\\日本.語\\ヴェルモ.ini"},
        {"empty", L"", L".ini"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Label);
        EXPECT_EQ(SettingsPathFor(c.ExePath), c.SettingsPath);
    }
    ASSERT_GT(deep.size(), 260u);
}

}  // namespace
