// A current directory removed under the program reads as none; Windows keeps a current
// directory from being removed at all.
#include "platform/crt/current_dir.h"
#include "tests/support/scratch_directory.h"

#include <gtest/gtest.h>

namespace {

TEST(CurrentDirTest, RemovedDirectoryCannotBeRead) {
    ScratchDirectory dir;
    dir.Enter();
    std::filesystem::create_directory(dir.Root() / "gone");
    ASSERT_TRUE(crt::ChangeDirectory("gone"));
    std::filesystem::remove(dir.Root() / "gone");
    EXPECT_FALSE(crt::CurrentDirectory());
}

}  // namespace
