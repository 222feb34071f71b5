// Folder entries read with opendir, each entry's kind taken through links with fstatat.
#include "platform/crt/folder_list.h"

#include "platform/crt/posix/directory_stream.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cstring>

namespace crt {

// Lists a folder's entries in the order readdir gives them, hidden names included, and marks which
// are folders. A folder that cannot be opened yields an empty list, just as an empty one does.
std::vector<FolderEntry> ListFolder(const std::string& path) {
    std::vector<FolderEntry> entries;
    const DirectoryStream dir = OpenDirectory(path.c_str());
    if (!dir)
        return entries;
    while (const dirent* entry = readdir(dir.get())) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        struct stat info {};
        // Flag 0 follows links, so a link to a folder counts as one; a dangling link stays listed
        // as a non-folder.
        const bool isFolder =
            fstatat(dirfd(dir.get()), entry->d_name, &info, 0) == 0 && S_ISDIR(info.st_mode);
        entries.push_back({entry->d_name, isFolder});
    }
    return entries;
}

bool IsFolder(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace crt
