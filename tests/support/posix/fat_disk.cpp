// FAT images made with mkfs.fat, mounted with fusefat and checked with fsck.vfat.
#include "tests/support/posix/fat_disk.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace {

namespace fs = std::filesystem;

bool Quietly(const std::string& command) {
    return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

std::string Quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

}  // namespace

FatDisk::FatDisk(const std::string& size, int bits) {
    std::string pattern = (fs::temp_directory_path() / "zarvik-fat-XXXXXX").string();
    folder_ = mkdtemp(pattern.data());
    fs::create_directory(root());
    image_ = folder_ / "fat.img";
    mounted_ = access("/dev/fuse", R_OK | W_OK) == 0 &&
               Quietly("truncate -s " + size + " " + Quoted(image_)) &&
               Quietly("mkfs.fat -F " + std::to_string(bits) + " " + Quoted(image_)) &&
               Quietly("fusefat -o rw+ " + Quoted(image_) + " " + Quoted(root()));
}

FatDisk::~FatDisk() {
    Unmount();
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

void FatDisk::Unmount() {
    if (mounted_)
        mounted_ = !Quietly("fusermount -u " + Quoted(root()));
}

bool FatDisk::Clean() const {
    return !mounted_ && Quietly("fsck.vfat -n " + Quoted(image_));
}
