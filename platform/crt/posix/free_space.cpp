// The free-space query over statvfs: one allocation unit of the file system is one cluster.
#include "platform/crt/free_space.h"

#include <sys/statvfs.h>

#include <limits>
#include <utility>

namespace crt {
namespace {

std::function<FreeSpace()>& Substitute() {
    static std::function<FreeSpace()> substitute;
    return substitute;
}

FreeSpace AskSystem() {
    struct statvfs info {};
    if (statvfs(".", &info) != 0 || info.f_frsize == 0 ||
        info.f_frsize > std::numeric_limits<std::uint32_t>::max())
        return {};
    FreeSpace space;
    space.freeClusters = info.f_bavail;
    space.sectorsPerCluster = 1;
    space.bytesPerSector = static_cast<std::uint32_t>(info.f_frsize);
    return space;
}

}  // namespace

FreeSpace QueryFreeSpace() {
    if (Substitute())
        return Substitute()();
    return AskSystem();
}

void SetFreeSpaceForTests(std::function<FreeSpace()> query) {
    Substitute() = std::move(query);
}

}  // namespace crt
