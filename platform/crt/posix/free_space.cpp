// The free-space query over statvfs: one allocation unit of the file system is one cluster.
#include "platform/crt/host_files.h"
#include "platform/crt/posix/free_space_statvfs.h"

#include <limits>

namespace crt {

FreeSpace FreeSpaceOf(const struct statvfs& info) {
    if (info.f_frsize == 0 || info.f_frsize > std::numeric_limits<std::uint32_t>::max())
        return {};
    FreeSpace space;
    if (info.f_blocks == 0) {
        space.sectorsPerCluster = kFreeSpaceUnknown;
        return space;
    }
    space.freeClusters = info.f_bavail;
    space.sectorsPerCluster = 1;
    space.bytesPerSector = static_cast<std::uint32_t>(info.f_frsize);
    return space;
}

FreeSpace AskSystemForFreeSpace() {
    struct statvfs info {};
    if (statvfs(".", &info) != 0)
        return {};
    return FreeSpaceOf(info);
}

}  // namespace crt
