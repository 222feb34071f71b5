// A delete that goes only for the very file recorded, checked on the file itself.
#include "platform/crt/file_identity.h"
#include "platform/crt/file_removal.h"
#include "tests/support/scratch_directory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// Takes a file's identity, changes the file, and shows that a stale identity deletes nothing while
// a fresh one does.
TEST(FileRemoval, DeletesOnlyTheFileRecorded) {
    ScratchDirectory dir;
    dir.Enter();
    const fs::path save = dir.Write("DKSAVE1.SAV", "one");
    const auto recorded = crt::IdentifyFile("DKSAVE1.SAV");
    ASSERT_TRUE(recorded);
    // Same length, so the size cannot show the change; the temporary stream closes with this
    // statement, before the delete is tried.
    std::fstream(save, std::ios::in | std::ios::out | std::ios::binary) << "ONE";
    EXPECT_EQ(crt::RemoveIfUnchanged("DKSAVE1.SAV", *recorded), crt::FileFault::Changed);
    EXPECT_TRUE(fs::exists(save));
    const auto now = crt::IdentifyFile("DKSAVE1.SAV");
    ASSERT_TRUE(now);
    EXPECT_EQ(crt::RemoveIfUnchanged("DKSAVE1.SAV", *now), crt::FileFault::None);
    EXPECT_FALSE(fs::exists(save));
    // A file already gone counts as Changed, not Missing.
    EXPECT_EQ(crt::RemoveIfUnchanged("DKSAVE1.SAV", *now), crt::FileFault::Changed);
}

}  // namespace
