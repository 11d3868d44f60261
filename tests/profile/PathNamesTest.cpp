/*
 * Checks the helpers that find the running exe's name and turn paths into their short and long
 * forms. The module name must come back whole whatever buffer size it starts from, and the two
 * path forms must lead back to each other for real folders, Japanese and overlong ones included.
 */
#include <windows.h>

#include <string>

#include <gtest/gtest.h>

#include "TestFiles.h"
#include "profile/PathNames.h"

namespace {

// Starting from buffers far too small, the name still comes back whole.
TEST(ModuleFileName, GrowsTheBufferUntilTheNameFits)
{
    const std::wstring name = ModuleFileName();
    ASSERT_FALSE(name.empty());
    EXPECT_NE(GetFileAttributesW(ExtendedPath(name).c_str()), INVALID_FILE_ATTRIBUTES) << "names an existing file";
    EXPECT_TRUE(name.ends_with(L".exe"));
    // The sizes around name.size() probe the edge where the characters fit but the terminating
    // null may not; 0 and 1 leave no room for any useful part of the name.
    for (const std::size_t firstCapacity : {std::size_t{0}, std::size_t{1}, std::size_t{2}, std::size_t{9},
                                            name.size() - 1, name.size(), name.size() + 1, std::size_t{4096}}) {
        SCOPED_TRACE(firstCapacity);
        EXPECT_EQ(ModuleFileName(firstCapacity), name);
    }
}

TEST(PathNames, ShortAndLongFormsLeadToEachOther)
{
    const TTempFolder temp;
    const struct {
        const char* Label;
        std::wstring Folder;
    } cases[] = {
        {"Japanese", L"日本語のフォルダ\\Velmo Tarvin settings"},
        {"over 260 characters",
         L"長いフォルダ名 with a few words in it\\長いフォルダ名 with a few words in it\\"
         L"長いフォルダ名 with a few words in it\\長いフォルダ名 with a few words in it\\"
         L"長いフォルダ名 with a few words in it\\長いフォルダ名 with a few words in it\\"
         L"長いフォルダ名 with a few words in it\\長いフォルダ名 with a few words in it\\"
         L"長いフォルダ名 with a few words in it\\長いフォルダ名 with a few words in it"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Label);
        // The folder has to exist first, since its short form is kept by the file system and
        // cannot be worked out from the text.
        const std::wstring folder = temp.MakeFolder(c.Folder);
        const std::wstring shortForm = ShortPathName(folder);
        // Equal lengths are allowed, as a volume without short names has nothing shorter to give.
        EXPECT_LE(shortForm.size(), folder.size());
        EXPECT_EQ(LongPathName(shortForm), folder);
        EXPECT_EQ(LongPathName(folder), folder);
    }
    EXPECT_GT(temp.Path().size() + 1 + cases[1].Folder.size(), 260u);

    // Nothing on disk can supply another form of this path, so both functions must hand it back
    // unchanged.
    const std::wstring missing = temp.Path() + L"\\no such folder\\VelmoTarvin.exe";
    EXPECT_EQ(ShortPathName(missing), missing);
    EXPECT_EQ(LongPathName(missing), missing);
}

}  // namespace
