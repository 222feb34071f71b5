// Why an operation on a file failed, in terms the sorter can tell a player: the same on every
// system, whatever the system's own error was.
#pragma once

namespace crt {

enum class FileFault {
    None,          // it succeeded
    NotRun,        // the command was not carried out at all
    Missing,       // no such file, or no plain file, stands there
    NameTaken,     // the name to be given is taken: by a file, a folder or a link
    NoSpace,       // the disk or the user's quota is full
    InUse,         // another program holds the file open
    ReadOnly,      // a read-only file, or a disk that takes no writes
    Protected,     // the file or its folder is flagged immutable or append-only
    NoPermission,  // the folder's or the file's permissions refuse it
    Changed,       // the file is no longer the one recorded
    NotGone,       // the system reported a delete, but the file still stands
    Differs,       // a copy does not hold its original's bytes
    Failed,        // any other error the system reported
};

}  // namespace crt
