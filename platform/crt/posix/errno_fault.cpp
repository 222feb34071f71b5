// errno values grouped by what a player can do about them.
#include "platform/crt/posix/errno_fault.h"

#include <cerrno>

namespace crt {

FileFault FaultOfErrno(int error) {
    switch (error) {
    case 0:
        return FileFault::None;
    case ENOENT:
        return FileFault::Missing;
    case EEXIST:
    case ENOTEMPTY:
    case EISDIR:
        return FileFault::NameTaken;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return FileFault::NoSpace;
    case EBUSY:
    case ETXTBSY:
        return FileFault::InUse;
    case EROFS:
        return FileFault::ReadOnly;
    case EACCES:
    case EPERM:
        return FileFault::NoPermission;
    default:
        return FileFault::Failed;
    }
}

}  // namespace crt
