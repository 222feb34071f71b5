// Folder snapshots: names, bytes and last-write times read straight from the file system.
#include "tests/support/folder_image.h"

#include <sys/stat.h>

#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

FolderImage ImageOf(const fs::path& dir) {
    FolderImage image;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.is_regular_file())
            image[entry.path().filename().string()] = {BytesOf(entry.path()),
                                                       WriteTimeOf(entry.path())};
    return image;
}

std::set<std::string> EntriesOf(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.insert(entry.path().filename().string());
    return names;
}

std::string BytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

timespec WriteTimeOf(const fs::path& path) {
    struct stat info {};
    stat(path.c_str(), &info);
    return info.st_mtim;
}
