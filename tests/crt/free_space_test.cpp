// The free-space query: the system's answer in DOS terms, and the seam that replaces it.
#include "platform/crt/free_space.h"

#include "tests/support/scratch_directory.h"

#include <gtest/gtest.h>

namespace {

TEST(FreeSpaceTest, AnswersWithTheSpaceOfTheCurrentDrive) {
    ScratchDirectory dir;
    dir.Enter();
    const crt::FreeSpace space = crt::QueryFreeSpace();
    const double available = static_cast<double>(std::filesystem::space(".").available);
    ASSERT_NE(space.sectorsPerCluster, crt::kFreeSpaceFailed);
    EXPECT_GT(space.bytesPerSector, 0u);
    // Tests running beside this one write files meanwhile, so the two answers may differ a
    // little; a wrong unit or the blocks kept for root would differ by far more.
    const double answered =
        static_cast<double>(space.freeClusters) * space.sectorsPerCluster * space.bytesPerSector;
    EXPECT_NEAR(answered, available, 64.0 * 1024 * 1024);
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
