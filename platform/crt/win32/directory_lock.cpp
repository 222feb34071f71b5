// The lock on Windows: the lock file opened sharing nothing and deleted when closed, which the
// system does for a process that ends however it ends.
#include "platform/crt/directory_lock.h"

#include "platform/crt/win32/error_fault.h"

#include <windows.h>

namespace crt {

std::intptr_t DirectoryLock::LockHostFile(const std::filesystem::path& path, FileFault& fault) {
    const HANDLE file =
        CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, 0, nullptr, OPEN_ALWAYS,
                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file != INVALID_HANDLE_VALUE)
        return reinterpret_cast<std::intptr_t>(file);
    const DWORD error = GetLastError();
    fault = error == ERROR_SHARING_VIOLATION ? FileFault::InUse : FaultOfError(error);
    return kNone;
}

void DirectoryLock::UnlockHostFile(std::intptr_t handle, const std::filesystem::path&) {
    CloseHandle(reinterpret_cast<HANDLE>(handle));
}

}  // namespace crt
