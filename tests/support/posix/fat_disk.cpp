// The FAT16 image made with mkfs.fat and mounted with fusefat in a folder of its own.
#include "tests/support/posix/fat_disk.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace {

namespace fs = std::filesystem;

bool Quietly(const std::string& command) {
    return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

std::string Quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

}  // namespace

FatDisk::FatDisk() {
    std::string pattern = (fs::temp_directory_path() / "zarvik-fat-XXXXXX").string();
    folder_ = mkdtemp(pattern.data());
    fs::create_directory(root());
    const fs::path image = folder_ / "fat16.img";
    mounted_ = access("/dev/fuse", R_OK | W_OK) == 0 &&
               Quietly("truncate -s 16M " + Quoted(image)) &&
               Quietly("mkfs.fat -F 16 " + Quoted(image)) &&
               Quietly("fusefat -o rw+ " + Quoted(image) + " " + Quoted(root()));
}

FatDisk::~FatDisk() {
    if (mounted_)
        Quietly("fusermount -u " + Quoted(root()));
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}
