// Making new names durable: a file's name is on the disk only once its folder is synced.
#pragma once

#include <filesystem>

namespace crt {

// The folder that holds `file`, "." for a bare name.
std::filesystem::path FolderOf(const std::filesystem::path& file);

// True once the folder's names are on the disk, and also where the file system cannot sync a
// folder (EINVAL), as it then keeps its names in other ways.
bool SyncFolder(const std::filesystem::path& folder);

}  // namespace crt
