// A last-write time set on POSIX with utimensat, to the nanosecond.
#include "tests/support/write_time.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <stdexcept>

// Changes the modification time alone, and on a symbolic link that of the link itself, not of its
// target.
void SetWriteTime(const std::filesystem::path& path, crt::WriteTime time) {
    const auto since = time.time_since_epoch();
    // Floor keeps the nanoseconds from going negative before 1970: -0.25 s becomes -1 s and
    // 750000000 ns.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(since);
    const struct timespec times[2] = {
        {0, UTIME_OMIT},
        {static_cast<time_t>(seconds.count()), static_cast<long>((since - seconds).count())}};
    if (utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW) != 0)
        throw std::runtime_error("cannot set the write time of " + path.string());
}
