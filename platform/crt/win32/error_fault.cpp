// GetLastError values grouped by what a player can do about them.
#include "platform/crt/win32/error_fault.h"

namespace crt {

// Turns a Windows error code into the fault to report, through one stateless switch in which codes
// with the same meaning for the player share a result.
FileFault FaultOfError(DWORD error) {
    switch (error) {
    case ERROR_SUCCESS:
        return FileFault::None;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return FileFault::Missing;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return FileFault::NameTaken;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return FileFault::NoSpace;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return FileFault::InUse;
    case ERROR_WRITE_PROTECT:
        return FileFault::ReadOnly;
    case ERROR_ACCESS_DENIED:
        return FileFault::NoPermission;
    // Unlisted codes land here, so only ERROR_SUCCESS gives None.
    default:
        return FileFault::Failed;
    }
}

}  // namespace crt
