// The free-space query over statvfs, with the test seam that replaces its answer.
#include "platform/crt/free_space.h"

#include "platform/crt/posix/free_space_statvfs.h"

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
    if (statvfs(".", &info) != 0)
        return {};
    return FreeSpaceOf(info);
}

}  // namespace

FreeSpace FreeSpaceOf(const struct statvfs& info) {
    if (info.f_frsize == 0 || info.f_frsize > std::numeric_limits<std::uint32_t>::max())
        return {};
    FreeSpace space;
    space.freeClusters = info.f_bavail;
    space.sectorsPerCluster = 1;
    space.bytesPerSector = static_cast<std::uint32_t>(info.f_frsize);
    return space;
}

FreeSpace QueryFreeSpace() {
    if (Substitute())
        return Substitute()();
    return AskSystem();
}

void SetFreeSpaceForTests(std::function<FreeSpace()> query) {
    Substitute() = std::move(query);
}

}  // namespace crt
