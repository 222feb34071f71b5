// One sort of a game directory at a time, across processes and programs: a lock held on a file
// in the directory for the whole sort. A process that ends, killed or not, lets go of it.
#pragma once

#include "platform/crt/file_fault.h"

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <utility>

namespace crt {

class DirectoryLock {
public:
    // Tries once, without waiting, to lock the file that a relative DOS path names in its
    // folder, making it where it is missing. On POSIX an advisory lock, on Windows an open that
    // shares nothing. The file goes again when the lock is let go.
    static DirectoryLock Take(std::string_view dosPath);

    DirectoryLock(DirectoryLock&& other) noexcept
        : handle_(std::exchange(other.handle_, kNone)), path_(std::move(other.path_)),
          fault_(other.fault_) {}
    DirectoryLock& operator=(DirectoryLock&&) = delete;
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;
    ~DirectoryLock();

    // None while held; InUse when another process holds it; else why the file could not be
    // made or locked.
    FileFault fault() const { return fault_; }

private:
    static constexpr std::intptr_t kNone = -1;
    DirectoryLock(std::intptr_t handle, std::filesystem::path path, FileFault fault)
        : handle_(handle), path_(std::move(path)), fault_(fault) {}

    std::intptr_t handle_;
    std::filesystem::path path_;
    FileFault fault_;

    // One implementation per system: kNone and the fault when the lock is not had.
    static std::intptr_t LockHostFile(const std::filesystem::path& path, FileFault& fault);
    static void UnlockHostFile(std::intptr_t handle, const std::filesystem::path& path);
};

}  // namespace crt
