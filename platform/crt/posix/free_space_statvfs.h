// The free space that statvfs reports, in the terms of a DOS disk.
#pragma once

#include "platform/crt/free_space.h"

#include <sys/statvfs.h>

namespace crt {

// One allocation unit of the file system is one cluster of one sector; the blocks kept for
// root do not count. A block size of 0, or one that 32 bits cannot hold, is a failed query; a
// disk of no blocks at all, as FAT32 through fusefat reports it, tells nothing.
FreeSpace FreeSpaceOf(const struct statvfs& info);

}  // namespace crt
