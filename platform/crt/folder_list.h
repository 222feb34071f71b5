// The entries of a folder anywhere on the disk, named by a host path, for telling whether it
// is a game directory.
#pragma once

#include <string>
#include <vector>

namespace crt {

struct FolderEntry {
    std::string name;  // as the file system spells it
    bool isFolder = false;
};

// The entries of the folder at `path`, links followed, without "." and "..", in the order the
// folder yields them; empty when it is no folder or cannot be read.
std::vector<FolderEntry> ListFolder(const std::string& path);

// True when `path` names a folder (through links too).
bool IsFolder(const std::string& path);

}  // namespace crt
