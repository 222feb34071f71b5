// The lock file found by its DOS path: its folder in any case, its own name as written.
#include "platform/crt/directory_lock.h"

#include "platform/crt/dos_path.h"

namespace crt {

DirectoryLock DirectoryLock::Take(std::string_view dosPath) {
    const std::optional<std::filesystem::path> path = ResolveDosTarget(dosPath);
    if (!path)
        return DirectoryLock(kNone, {}, FileFault::Missing);
    FileFault fault = FileFault::None;
    const std::intptr_t handle = LockHostFile(*path, fault);
    return DirectoryLock(handle, *path, fault);
}

DirectoryLock::~DirectoryLock() {
    if (handle_ != kNone)
        UnlockHostFile(handle_, path_);
}

}  // namespace crt
