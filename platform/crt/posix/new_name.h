// Giving a complete file a new name that was free, keeping its last-write time on every file
// system, for the copies and for moving a copy back where its save stood.
#pragma once

#include <sys/stat.h>

#include <filesystem>

namespace crt {

// Renames `from` to `to` unless that name exists, in one step where the file system can; FAT
// over FUSE cannot, and there the name is checked just before. False with errno set.
bool RenameIfNew(const std::filesystem::path& from, const std::filesystem::path& to);

// FAT over FUSE stamps a renamed file with the time of the rename: gives `to` the last-write time
// of `before` again where it lost it. False with errno set.
bool TimeKept(const std::filesystem::path& to, const struct stat& before);

}  // namespace crt
