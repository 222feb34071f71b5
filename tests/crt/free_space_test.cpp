// The free-space query: the system's answer for the current drive, and the seam that
// replaces it.
#include "platform/crt/free_space.h"
#include "platform/crt/testing/stand_ins.h"

#include <gtest/gtest.h>

namespace {

TEST(FreeSpaceTest, AsksTheSystemAboutTheCurrentDrive) {
    const crt::FreeSpace space = crt::QueryFreeSpace();
    ASSERT_NE(space.sectorsPerCluster, crt::kFreeSpaceFailed);
    EXPECT_GT(space.bytesPerSector, 0u);
}

TEST(FreeSpaceTest, SeamReplacesTheAnswerUntilCleared) {
    crt::SetFreeSpaceForTests([] { return crt::FreeSpace{7, crt::kFreeSpaceFailed, 512}; });
    const crt::FreeSpace substituted = crt::QueryFreeSpace();
    EXPECT_EQ(substituted.freeClusters, 7u);
    EXPECT_EQ(substituted.sectorsPerCluster, crt::kFreeSpaceFailed);
    crt::SetFreeSpaceForTests(nullptr);
    EXPECT_NE(crt::QueryFreeSpace().sectorsPerCluster, crt::kFreeSpaceFailed);
}

}  // namespace
