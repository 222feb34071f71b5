// Free space of the drive that holds the current directory, in the terms of a DOS disk.
#pragma once

#include <cstdint>

namespace crt {

// A failed query is marked by sectorsPerCluster == kFreeSpaceFailed (all bits set).
inline constexpr std::int32_t kFreeSpaceFailed = -1;
// A file system that tells no figure at all (a FUSE driver reporting a disk of no blocks) is
// marked by sectorsPerCluster == kFreeSpaceUnknown.
inline constexpr std::int32_t kFreeSpaceUnknown = -2;

struct FreeSpace {
    std::uint64_t freeClusters = 0;
    std::int32_t sectorsPerCluster = kFreeSpaceFailed;
    std::uint32_t bytesPerSector = 0;
};

// The space an unprivileged writer may still use there. One of the answers of
// system_answers.h: a program's side asks the system.
FreeSpace QueryFreeSpace();

}  // namespace crt
