// The lock on Windows: the lock file opened sharing nothing and deleted when closed, which the
// system does for a process that ends however it ends.
#include "platform/crt/directory_lock.h"

#include "platform/crt/win32/error_fault.h"

#include <windows.h>

namespace crt {
namespace {

// A folder of the lock's name refuses the open as access denied, which is not the reason.
bool TakenByAFolder(const std::filesystem::path& path, DWORD error) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return error == ERROR_ACCESS_DENIED && attributes != INVALID_FILE_ATTRIBUTES &&
           (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

}  // namespace

std::intptr_t DirectoryLock::LockHostFile(const std::filesystem::path& path, FileFault& fault) {
    const HANDLE file =
        CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, 0, nullptr, OPEN_ALWAYS,
                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file != INVALID_HANDLE_VALUE)
        return reinterpret_cast<std::intptr_t>(file);
    const DWORD error = GetLastError();
    fault = error == ERROR_SHARING_VIOLATION ? FileFault::InUse
            : TakenByAFolder(path, error)    ? FileFault::NameTaken
                                             : FaultOfError(error);
    return kNone;
}

void DirectoryLock::UnlockHostFile(std::intptr_t handle, const std::filesystem::path&) {
    CloseHandle(reinterpret_cast<HANDLE>(handle));
}

}  // namespace crt
