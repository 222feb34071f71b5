// The current directory, the text order and the free space on Windows.
#include "platform/crt/current_dir.h"
#include "platform/crt/free_space.h"
#include "platform/crt/text_compare.h"
#include "tests/crt_win32/windows_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(Win32System, CurrentDirectoryRoundTripsANameBeyondTheCodePage) {
    WindowsFolder folder;
    std::filesystem::create_directory(folder.root() / L"\u00dcber\u4e16");
    ASSERT_TRUE(crt::ChangeDirectory("\xc3\x9c"
                                     "ber\xe4\xb8\x96"));
    const auto inside = crt::CurrentDirectory();
    ASSERT_TRUE(inside);
    // Compares the folders themselves and not their spelling, since the temporary path may be
    // written in more than one way.
    EXPECT_TRUE(std::filesystem::equivalent(std::filesystem::current_path(),
                                            folder.root() / L"\u00dcber\u4e16"));
    ASSERT_TRUE(crt::ChangeDirectory(".."));
    // The text that CurrentDirectory gave must be usable as it is to come back, which also leaves
    // the test inside the folder for the two failing calls.
    EXPECT_TRUE(crt::ChangeDirectory(*inside));
    EXPECT_FALSE(crt::ChangeDirectory("missing"));
    EXPECT_FALSE(crt::ChangeDirectory(""));
}

// The user's collation, not byte order: byte order puts every capital before "a".
TEST(Win32System, TextComparesInTheUsersCollation) {
    EXPECT_LT(crt::CompareText("a", "B"), 0);
    // The characters decide, not the numbers: "2" sorts after the "1" of "10".
    EXPECT_GT(crt::CompareText("DKSAVE2.SAV", "DKSAVE10.SAV"), 0);
    EXPECT_EQ(crt::CompareText("same", "same"), 0);
    // Both texts count as "ab": what follows a NUL is not compared, although the views are four
    // characters long.
    EXPECT_EQ(crt::CompareText(std::string_view("ab\0x", 4), std::string_view("ab\0y", 4)), 0);
}

TEST(Win32System, FreeSpaceComesInClustersOfTheVolume) {
    WindowsFolder folder;
    const crt::FreeSpace space = crt::QueryFreeSpace();
    // The figures depend on the volume that holds the temporary folder, so only their being above
    // zero can be asked.
    EXPECT_GT(space.sectorsPerCluster, 0);
    EXPECT_GT(space.bytesPerSector, 0u);
    EXPECT_GT(space.freeClusters, 0u);
}

}  // namespace
