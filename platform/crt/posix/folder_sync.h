// Making a new name durable: a file's name is on the disk only once its folder is synced.
#pragma once

#include <filesystem>

namespace crt {

// Syncs the folder that holds `file`; true also where the file system cannot sync a folder
// (EINVAL), as it then keeps its names in other ways.
bool SyncFolderOf(const std::filesystem::path& file);

}  // namespace crt
