// Last-write times to the nanosecond, set and compared by the command interpreter's tests.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>

inline bool SetWriteTime(const std::filesystem::path& path, time_t seconds, long nanoseconds) {
    const timespec times[2] = {{seconds, nanoseconds}, {seconds, nanoseconds}};
    return utimensat(AT_FDCWD, path.c_str(), times, 0) == 0;
}

inline bool SameTime(timespec a, timespec b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}
