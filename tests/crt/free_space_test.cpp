// The free-space query: the system's answer in DOS terms, and the seam that replaces it.
#include "platform/crt/free_space.h"

#include "scratch_dir.h"

#include <gtest/gtest.h>

namespace {

TEST(FreeSpaceTest, AnswersWithTheSpaceOfTheCurrentDrive) {
    ScratchDir dir;
    const crt::FreeSpace space = crt::QueryFreeSpace();
    const auto available = std::filesystem::space(".").available;
    ASSERT_NE(space.sectorsPerCluster, crt::kFreeSpaceFailed);
    EXPECT_GT(space.bytesPerSector, 0u);
    EXPECT_EQ(space.freeClusters * static_cast<std::uint64_t>(space.sectorsPerCluster) *
                  space.bytesPerSector,
              available);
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
