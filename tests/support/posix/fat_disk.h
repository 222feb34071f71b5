// A FAT disk, the kind whose directory order the game and DOS list: an image mounted through
// FUSE, so that no kernel driver or root mount is needed.
#pragma once

#include <filesystem>
#include <string>

// A fresh image, FAT16 of 16 MiB unless told otherwise, mounted writable while it lives.
class FatDisk {
public:
    explicit FatDisk(const std::string& size = "16M", int bits = 16);
    ~FatDisk();
    FatDisk(const FatDisk&) = delete;
    FatDisk& operator=(const FatDisk&) = delete;

    // False where the machine has no /dev/fuse, mkfs.fat or fusefat; the test then skips.
    bool mounted() const { return mounted_; }
    std::filesystem::path root() const { return folder_ / "mnt"; }

    void Unmount();
    // The image as fsck.vfat finds it, checked without a change, once unmounted.
    bool Clean() const;

private:
    std::filesystem::path folder_;
    std::filesystem::path image_;
    bool mounted_ = false;
};
