// The atomic file write over POSIX: a temporary file in the same folder, written, flushed to
// the disk, closed and renamed over the target.
#include "platform/crt/file_write.h"

#include "platform/crt/posix/file_descriptor.h"
#include "platform/crt/posix/folder_sync.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace crt {
namespace {

namespace fs = std::filesystem;

constexpr int kNameAttempts = 100;
constexpr mode_t kNewFileMode = 0666;  // less the process's umask, as any new file

// The file to replace: the end of a chain of links, else the path itself.
fs::path TargetOf(const std::string& path) {
    std::error_code error;
    const fs::path real = fs::canonical(path, error);
    return error ? fs::path(path) : real;
}

// A hidden name beside the target, unique to this process and attempt, and short whatever the
// target's name: a name of the longest length still leaves room for it.
fs::path TemporaryBeside(const fs::path& target, int attempt) {
    // Appended piece by piece: GCC 12 at -O3 warns falsely on a chain of operator+.
    std::string name = ".zarvik-save-";
    name += std::to_string(getpid());
    name += '-';
    name += std::to_string(attempt);
    return target.parent_path() / name;
}

FileDescriptor CreateTemporary(const fs::path& target, fs::path& temporary) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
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
