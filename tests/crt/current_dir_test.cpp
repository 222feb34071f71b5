#include "platform/crt/current_dir.h"
#include "scratch_dir.h"

#include <gtest/gtest.h>

namespace {

TEST(CurrentDirTest, ReadsAndChangesTheCurrentDirectory) {
    ScratchDir dir;
    std::filesystem::create_directory(dir.root() / "inner");
    const auto start = crt::CurrentDirectory();
    ASSERT_TRUE(start);
    EXPECT_EQ(std::filesystem::path(*start), std::filesystem::canonical(dir.root()));
    ASSERT_TRUE(crt::ChangeDirectory("inner"));
    EXPECT_EQ(std::filesystem::path(*crt::CurrentDirectory()).filename(), "inner");
    EXPECT_TRUE(crt::ChangeDirectory(*start));
    EXPECT_FALSE(crt::ChangeDirectory("no-such-folder"));
}

TEST(CurrentDirTest, RemovedDirectoryCannotBeRead) {
    ScratchDir dir;
    std::filesystem::create_directory(dir.root() / "gone");
    ASSERT_TRUE(crt::ChangeDirectory("gone"));
    std::filesystem::remove(dir.root() / "gone");
    EXPECT_FALSE(crt::CurrentDirectory());
}

}  // namespace
