// Moving on POSIX: a rename that replaces nothing, the time kept, both folders synced.
#include "platform/crt/file_move.h"

#include "platform/crt/posix/errno_fault.h"
#include "platform/crt/posix/folder_sync.h"
#include "platform/crt/posix/new_name.h"
#include "platform/crt/posix/stat_identity.h"

#include <sys/stat.h>

#include <cerrno>

namespace crt {

// The identity is compared before the rename, and the same lstat result then supplies the
// last-write time to restore under the new name.
FileFault MoveHostFileIfUnchanged(const std::filesystem::path& from,
                                  const std::filesystem::path& to, const FileIdentity& identity) {
    struct stat before {};
    // A missing file, a symbolic link or a folder at `from` also counts as Changed.
    if (::lstat(from.c_str(), &before) != 0 || !S_ISREG(before.st_mode) ||
        IdentityOf(before) != identity)
        return FileFault::Changed;
    // Short-circuiting leaves errno from the call that failed: an existing `to` gives EEXIST, and
    // no time is touched.
    if (!RenameIfNew(from, to) || !TimeKept(to, before))
        return FaultOfErrno(errno);
    // The new name's folder is synced first, before the old name's removal is.
    return SyncFolder(FolderOf(to)) && SyncFolder(FolderOf(from)) ? FileFault::None
                                                                  : FaultOfErrno(errno);
}

}  // namespace crt
