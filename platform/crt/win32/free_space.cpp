// The free-space query on Windows: the volume's own clusters, and as many of them as this user
// may still fill.
#include "platform/crt/host_files.h"

#include <windows.h>

#include <string>

namespace crt {

FreeSpace AskSystemForFreeSpace() {
    std::wstring root(MAX_PATH + 1, L'\0');
    if (!GetVolumePathNameW(L".", root.data(), static_cast<DWORD>(root.size())))
        return {};
    DWORD sectorsPerCluster = 0, bytesPerSector = 0, freeClusters = 0, totalClusters = 0;
    ULARGE_INTEGER available{};
    if (!GetDiskFreeSpaceW(root.c_str(), &sectorsPerCluster, &bytesPerSector, &freeClusters,
                           &totalClusters) ||
        !GetDiskFreeSpaceExW(L".", &available, nullptr, nullptr) || sectorsPerCluster == 0 ||
        bytesPerSector == 0)
        return {};
    FreeSpace space;
    space.freeClusters =
        available.QuadPart / (static_cast<std::uint64_t>(sectorsPerCluster) * bytesPerSector);
    space.sectorsPerCluster = static_cast<std::int32_t>(sectorsPerCluster);
    space.bytesPerSector = bytesPerSector;
    return space;
}

}  // namespace crt
