/*
 * Walks from a scratch folder into one below it and back by the saved path, and expects a missing
 * folder to be refused.
 */
#include "platform/crt/current_dir.h"
#include "tests/support/scratch_directory.h"

#include <gtest/gtest.h>

namespace {

TEST(CurrentDirTest, ReadsAndChangesTheCurrentDirectory) {
    ScratchDirectory dir;
    dir.Enter();
    std::filesystem::create_directory(dir.Root() / "inner");
    const auto start = crt::CurrentDirectory();
    ASSERT_TRUE(start);
    // Compared in canonical form, since the scratch root may itself be reached through a link.
    EXPECT_EQ(std::filesystem::path(*start), std::filesystem::canonical(dir.Root()));
    ASSERT_TRUE(crt::ChangeDirectory("inner"));
    EXPECT_EQ(std::filesystem::path(*crt::CurrentDirectory()).filename(), "inner");
    EXPECT_TRUE(crt::ChangeDirectory(*start));
    EXPECT_FALSE(crt::ChangeDirectory("no-such-folder"));
}

}  // namespace
