// The copies behind COPY: bytes, permissions and last-write times, all synced, then the names.
#include "platform/crt/file_copy.h"

#include "platform/crt/copy_temporary.h"
#include "platform/crt/posix/directory_stream.h"
#include "platform/crt/posix/errno_fault.h"
#include "platform/crt/posix/file_descriptor.h"
#include "platform/crt/posix/folder_sync.h"
#include "platform/crt/posix/new_name.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace crt {
namespace {

namespace fs = std::filesystem;

bool CopyBytes(int from, int to) {
    std::array<char, 64 * 1024> buffer;
    while (true) {
        const long got = ReadSome(from, buffer.data(), buffer.size());
        if (got <= 0)
            return got == 0;
        if (!WriteAll(to, std::string_view(buffer.data(), static_cast<std::size_t>(got))))
            return false;
    }
}

// FAT keeps no permission bits, and its drivers refuse to set them in one of these ways; the
// copy is whole without them. Its last-write time is another matter.
bool ModeCopied(int copy, mode_t mode) {
    return ::fchmod(copy, mode & 0777) == 0 || errno == ENOSYS || errno == EPERM ||
           errno == EOPNOTSUPP;
}

// The bytes, then the permission bits and last-write time, which a later write would change.
bool Fill(int copy, int source, const struct stat& sourceInfo) {
    const struct timespec times[2] = {{0, UTIME_OMIT}, sourceInfo.st_mtim};
    return CopyBytes(source, copy) && ModeCopied(copy, sourceInfo.st_mode) &&
           ::futimens(copy, times) == 0;
}

// A temporary this run made: its name, and the file it made under it.
struct Temporary {
    fs::path path;
    struct stat made {};
};

// Removes the temporary only while its name still stands for the file this run made there.
void RemoveOwn(const Temporary& temporary) {
    struct stat now {};
    if (::lstat(temporary.path.c_str(), &now) == 0 && now.st_dev == temporary.made.st_dev &&
        now.st_ino == temporary.made.st_ino)
        ::unlink(temporary.path.c_str());
}

// The first free temporary name from `next` on, which moves past it.
FileDescriptor CreateTemporary(const fs::path& folder, int& next, Temporary& temporary) {
    while (next < kCopyTemporaryNames) {
        temporary.path = folder / CopyTemporaryName(next++);
        FileDescriptor file(::open(temporary.path.c_str(),
                                   O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (file.valid() && ::fstat(file.get(), &temporary.made) == 0)
            return file;
        if (file.valid()) {
            ::unlink(temporary.path.c_str());  // made just now, under a name that was free
            return FileDescriptor();
        }
        if (errno != EEXIST)
            return FileDescriptor();
    }
    errno = EEXIST;
    return FileDescriptor();
}

// A copy complete under its temporary name, waiting to take its own.
struct Written {
    Temporary temporary;
    FileDescriptor file;
    const FileCopy* copy;
    struct stat sourceInfo;
};

std::optional<Written> WriteTemporary(const FileCopy& copy, int& next, FileFault& fault) {
    FileDescriptor input(::open(copy.source.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    struct stat sourceInfo {};
    if (!input.valid() || ::fstat(input.get(), &sourceInfo) != 0 || !S_ISREG(sourceInfo.st_mode)) {
        fault = FileFault::Missing;
        return std::nullopt;
    }
    struct stat targetInfo {};
    const bool taken = ::lstat(copy.target.c_str(), &targetInfo) == 0;
    if (taken || errno != ENOENT) {
        fault = taken ? FileFault::NameTaken : FaultOfErrno(errno);
        return std::nullopt;
    }
    Temporary temporary;
    FileDescriptor file = CreateTemporary(FolderOf(copy.target), next, temporary);
    if (!file.valid()) {
        fault = FaultOfErrno(errno);
        return std::nullopt;
    }
    if (!Fill(file.get(), input.get(), sourceInfo)) {
        fault = FaultOfErrno(errno);
        file.Close();  // FUSE would keep an open file under a hidden name of its own
        RemoveOwn(temporary);
        return std::nullopt;
    }
    // Only a start: the disk takes the bytes now, so that the syncs after the last copy find
    // them written and the file system commits them all at once. The syncs are what counts.
    (void)::sync_file_range(file.get(), 0, 0, SYNC_FILE_RANGE_WRITE);
    return Written{std::move(temporary), std::move(file), &copy, sourceInfo};
}

// Every copy on the disk before any takes its name: after a power cut a save's name never
// stands for bytes that were not written.
FileFault AllSynced(std::vector<Written>& written) {
    for (Written& one : written)
        if (::fsync(one.file.get()) != 0 || !one.file.Close())
            return FaultOfErrno(errno);
    return FileFault::None;
}

FileFault Named(const Written& one) {
    return RenameIfNew(one.temporary.path, one.copy->target) &&
                   TimeKept(one.copy->target, one.sourceInfo)
               ? FileFault::None
               : FaultOfErrno(errno);
}

}  // namespace

CopyOutcome CopyKeepingTimes(std::span<const FileCopy> copies, const MayGoOn& mayGoOn) {
    CopyOutcome outcome;
    std::vector<Written> written;
    int next = 0;
    for (const FileCopy& copy : copies) {
        if (!mayGoOn(CopyStep::Copy, copy.target)) {
            outcome.fault = FileFault::Failed;
            break;
        }
        std::optional<Written> one = WriteTemporary(copy, next, outcome.fault);
        if (!one)
            break;
        written.push_back(std::move(*one));
    }
    std::size_t named = 0;
    if (written.size() == copies.size())
        outcome.fault = AllSynced(written);
    while (outcome.fault == FileFault::None && named < written.size()) {
        if (!mayGoOn(CopyStep::Name, written[named].copy->target))
            outcome.fault = FileFault::Failed;
        else if ((outcome.fault = Named(written[named])) == FileFault::None)
            ++named;
    }
    for (std::size_t left = named; left < written.size(); ++left) {
        written[left].file.Close();
        RemoveOwn(written[left].temporary);
    }
    outcome.stoppedAt = outcome.fault == FileFault::None ? copies.size()
                        : written.size() < copies.size() ? written.size()
                                                         : named;
    return outcome;
}

void RemoveLeftoverTemporaries(const fs::path& directory) {
    const DirectoryStream stream = OpenDirectory(directory.c_str());
    if (!stream)
        return;
    while (const dirent* entry = ::readdir(stream.get())) {
        struct stat info {};
        if (IsCopyTemporaryName(entry->d_name) &&
            ::fstatat(::dirfd(stream.get()), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(info.st_mode))
            ::unlinkat(::dirfd(stream.get()), entry->d_name, 0);
    }
}

}  // namespace crt
