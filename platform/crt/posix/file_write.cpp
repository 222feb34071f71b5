// The atomic file write over POSIX: a temporary file in the same folder, written, flushed to
// the disk, closed and renamed over the target; the temporaries that a write cut off left
// there are removed first.
#include "platform/crt/file_write.h"

#include "platform/crt/posix/directory_stream.h"
#include "platform/crt/posix/file_descriptor.h"
#include "platform/crt/posix/folder_sync.h"
#include "platform/crt/save_temporary.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace crt {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kNewFileMode = 0666;  // less the process's umask, as any new file

// The file to replace: the end of a chain of links, else the path itself.
fs::path TargetOf(const std::string& path) {
    std::error_code error;
    const fs::path real = fs::canonical(path, error);
    return error ? fs::path(path) : real;
}

fs::path TemporaryBeside(const fs::path& target, int attempt) {
    return target.parent_path() / SaveTemporaryName(static_cast<unsigned long>(getpid()), attempt);
}

// A process of that number exists, this one among them; one whose number the system reuses
// keeps the leftover until a later write.
bool IsRunning(unsigned long processId) {
    const auto id = static_cast<pid_t>(processId);
    // A number beyond pid_t is none of this system's, so it is left alone.
    return static_cast<unsigned long>(id) != processId || kill(id, 0) == 0 || errno != ESRCH;
}

// The temporaries of writes into this folder that were cut off: the exact name of one, a
// plain file, and its process gone.
void RemoveLeftovers(const fs::path& folder) {
    const DirectoryStream stream = OpenDirectory(folder.empty() ? "." : folder.c_str());
    if (!stream)
        return;
    while (const dirent* entry = readdir(stream.get())) {
        const auto owner = SaveTemporaryOwner(entry->d_name);
        struct stat info {};
        if (owner && !IsRunning(*owner) &&
            fstatat(dirfd(stream.get()), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(info.st_mode))
            unlinkat(dirfd(stream.get()), entry->d_name, 0);
    }
}

FileDescriptor CreateTemporary(const fs::path& target, fs::path& temporary) {
    for (int attempt = 0; attempt < kSaveTemporaryAttempts; ++attempt) {
        temporary = TemporaryBeside(target, attempt);
        FileDescriptor file(
            open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode));
        if (file.valid() || errno != EEXIST)
            return file;
    }
    return FileDescriptor();
}

// Not a plain writable file, or a folder where nothing can be made: the file cannot be opened.
bool CannotReplace(const fs::path& target, struct stat& existing, bool& exists) {
    exists = stat(target.c_str(), &existing) == 0;
    if (!exists)
        return errno != ENOENT;
    return !S_ISREG(existing.st_mode) || access(target.c_str(), W_OK) != 0;
}

}  // namespace

WriteResult WriteFileAtomically(const std::string& path, std::string_view bytes) {
    if (path.empty())
        return WriteResult::CannotCreate;
    const fs::path target = TargetOf(path);
    struct stat existing {};
    bool exists = false;
    if (CannotReplace(target, existing, exists))
        return WriteResult::CannotCreate;
    RemoveLeftovers(target.parent_path());
    fs::path temporary;
    FileDescriptor file = CreateTemporary(target, temporary);
    if (!file.valid())
        return WriteResult::CannotCreate;
    // Best effort: some file systems (FAT) keep no permissions and refuse to set them.
    if (exists)
        (void)fchmod(file.get(), existing.st_mode & 07777);
    bool complete = WriteAll(file.get(), bytes) && fsync(file.get()) == 0;
    complete = file.Close() && complete;
    if (complete && rename(temporary.c_str(), target.c_str()) == 0)
        return SyncFolder(FolderOf(target)) ? WriteResult::Written : WriteResult::WriteFailed;
    unlink(temporary.c_str());
    return WriteResult::WriteFailed;
}

}  // namespace crt
