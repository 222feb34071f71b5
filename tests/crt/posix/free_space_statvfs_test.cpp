// statvfs's answer in DOS terms: the blocks an ordinary writer may use, as one-sector clusters.
#include "platform/crt/free_space.h"

#include "platform/crt/posix/free_space_statvfs.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct StatvfsCase {
    unsigned long blockSize;
    fsblkcnt_t totalBlocks;
    fsblkcnt_t freeBlocks;    // f_bfree, root's reserve included
    fsblkcnt_t usableBlocks;  // f_bavail
    std::uint64_t clusters;
    std::int32_t sectorsPerCluster;
    std::uint32_t bytesPerSector;
};

class FreeSpaceOf : public testing::TestWithParam<StatvfsCase> {};

TEST_P(FreeSpaceOf, CountsTheBlocksAnOrdinaryWriterMayUse) {
    const StatvfsCase c = GetParam();
    struct statvfs info {};
    info.f_bsize = 1 << 20;  // the preferred transfer size, which is no unit of space
    info.f_frsize = c.blockSize;
    info.f_blocks = c.totalBlocks;
    info.f_bfree = c.freeBlocks;
    info.f_bavail = c.usableBlocks;
    const crt::FreeSpace space = crt::FreeSpaceOf(info);
    EXPECT_EQ(space.freeClusters, c.clusters);
    EXPECT_EQ(space.sectorsPerCluster, c.sectorsPerCluster);
    EXPECT_EQ(space.bytesPerSector, c.bytesPerSector);
}

constexpr std::int32_t kFailed = crt::kFreeSpaceFailed;
constexpr std::int32_t kUnknown = crt::kFreeSpaceUnknown;
constexpr unsigned long kTooLarge = std::numeric_limits<std::uint32_t>::max() + 1ul;

INSTANTIATE_TEST_SUITE_P(
    Statvfs, FreeSpaceOf,
    testing::Values(StatvfsCase{4096, 5000, 1000, 950, 950, 1, 4096},  // ext4: root's 5 % kept
                    StatvfsCase{512, 100, 80, 80, 80, 1, 512},         // FAT: one-sector clusters
                    StatvfsCase{32768, 10, 0, 0, 0, 1, 32768},         // a full disk
                    StatvfsCase{4096, 1ull << 41, 1ull << 40, 1ull << 40, 1ull << 40, 1,
                                4096},                                  // 4 PB
                    StatvfsCase{0, 10, 10, 10, 0, kFailed, 0},          // no block size
                    StatvfsCase{kTooLarge, 10, 10, 10, 0, kFailed, 0},  // beyond 32 bits
                    StatvfsCase{1024, 0, 0, 0, 0, kUnknown, 0}));       // FAT32 by fusefat

}  // namespace
