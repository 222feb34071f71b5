// The copies behind COPY: bytes, permissions and last-write times, all synced, then the names.
#include "platform/crt/file_copy.h"

#include "platform/crt/posix/directory_stream.h"
#include "platform/crt/posix/file_descriptor.h"
#include "platform/crt/posix/folder_sync.h"
#include "platform/crt/posix/new_name.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace crt {
namespace {

namespace fs = std::filesystem;

// Starts with a full stop so that no directory search sees it and no save pattern matches it;
// the fixed start lets a later run know its own leftovers, and the name stays short whatever
// the target's.
constexpr std::string_view kTemporaryStart = ".zarvik-copy-";
constexpr std::string_view kTemporaryName = ".zarvik-copy-XXXXXX";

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

// A copy complete under its temporary name, waiting to take its own.
struct Written {
    std::string temporary;
    FileDescriptor file;
    const FileCopy* copy;
    struct stat sourceInfo;
};

std::optional<Written> WriteTemporary(const FileCopy& copy) {
    FileDescriptor input(::open(copy.source.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    struct stat sourceInfo {};
    if (!input.valid() || ::fstat(input.get(), &sourceInfo) != 0 || !S_ISREG(sourceInfo.st_mode))
        return std::nullopt;
    struct stat targetInfo {};
    if (::lstat(copy.target.c_str(), &targetInfo) == 0 || errno != ENOENT)
        return std::nullopt;
    std::string temporary = (FolderOf(copy.target) / kTemporaryName).string();
    FileDescriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (!file.valid())
        return std::nullopt;
    if (!Fill(file.get(), input.get(), sourceInfo)) {
        ::unlink(temporary.c_str());
        return std::nullopt;
    }
    // Only a start: the disk takes the bytes now, so that the syncs after the last copy find
    // them written and the file system commits them all at once. The syncs are what counts.
    (void)::sync_file_range(file.get(), 0, 0, SYNC_FILE_RANGE_WRITE);
    return Written{std::move(temporary), std::move(file), &copy, sourceInfo};
}

// Every copy on the disk before any takes its name: after a power cut a save's name never
// stands for bytes that were not written.
bool AllSynced(std::vector<Written>& written) {
    return std::all_of(written.begin(), written.end(), [](Written& one) {
        return ::fsync(one.file.get()) == 0 && one.file.Close();
    });
}

bool Named(const Written& one) {
    return RenameIfNew(one.temporary, one.copy->target) &&
           TimeKept(one.copy->target, one.sourceInfo);
}

}  // namespace

bool CopyKeepingTimes(std::span<const FileCopy> copies, const MayGoOn& mayGoOn) {
    std::vector<Written> written;
    for (const FileCopy& copy : copies) {
        if (!mayGoOn(CopyStep::Copy, copy.target))
            break;
        std::optional<Written> one = WriteTemporary(copy);
        if (!one)
            break;
        written.push_back(std::move(*one));
    }
    std::size_t named = 0;
    if (written.size() == copies.size() && AllSynced(written))
        while (named < written.size() && mayGoOn(CopyStep::Name, written[named].copy->target) &&
               Named(written[named]))
            ++named;
    for (std::size_t left = named; left < written.size(); ++left)
        ::unlink(written[left].temporary.c_str());
    return named == copies.size();
}

void RemoveLeftoverTemporaries(const fs::path& directory) {
    const DirectoryStream stream = OpenDirectory(directory.c_str());
    if (!stream)
        return;
    while (const dirent* entry = ::readdir(stream.get())) {
        const std::string_view name = entry->d_name;
        struct stat info {};
        if (name.size() == kTemporaryName.size() && name.starts_with(kTemporaryStart) &&
            ::fstatat(::dirfd(stream.get()), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(info.st_mode))
            ::unlinkat(::dirfd(stream.get()), entry->d_name, 0);
    }
}

}  // namespace crt
