// A file's identity from lstat: device and inode, size, and the nanosecond times.
#include "platform/crt/file_identity.h"

#include "platform/crt/posix/stat_identity.h"

#include <sys/stat.h>

namespace crt {

std::optional<FileIdentity> IdentifyHostFile(const std::filesystem::path& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return IdentityOf(info);
}

}  // namespace crt
