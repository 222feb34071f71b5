// A FAT16 disk, the kind whose directory order the game and DOS list: an image mounted through
// FUSE, so that no kernel driver or root mount is needed.
#pragma once

#include <filesystem>

// A fresh FAT16 image of 16 MiB, mounted writable while it lives.
class FatDisk {
public:
    FatDisk();
    ~FatDisk();
    FatDisk(const FatDisk&) = delete;
    FatDisk& operator=(const FatDisk&) = delete;

    // False where this machine lacks /dev/fuse, mkfs.fat or fusefat; the test then skips.
    bool mounted() const { return mounted_; }
    std::filesystem::path root() const { return folder_ / "mnt"; }

private:
    std::filesystem::path folder_;
    bool mounted_ = false;
};
