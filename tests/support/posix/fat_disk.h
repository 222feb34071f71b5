// A FAT disk, the kind whose directory order the game and DOS list: an image mounted through
// FUSE, so that no kernel driver or root mount is needed.
#pragma once

#include <sys/types.h>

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

    // Returns once fusefat has written the image whole and ended.
    void Unmount();
    // The image as fsck.vfat finds it, checked without a change, once unmounted.
    bool Clean() const;

private:
    std::filesystem::path folder_;
    std::filesystem::path image_;
    pid_t daemon_ = -1;  // the fusefat that serves the image
    bool mounted_ = false;
};
