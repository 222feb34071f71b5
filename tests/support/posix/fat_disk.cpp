// The FAT image made with mkfs.fat, mounted by a fusefat of our own in the foreground, so that
// unmounting waits for it to have written the image whole, and checked with fsck.vfat.
#include "tests/support/posix/fat_disk.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <system_error>
#include <thread>

namespace {

namespace fs = std::filesystem;

bool Quietly(const std::string& command) {
    return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

std::string Quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

// fusefat in the foreground, its output nowhere.
pid_t StartFusefat(const fs::path& image, const fs::path& mountPoint) {
    const pid_t child = fork();
    if (child == 0) {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, 1);
        dup2(nowhere, 2);
        execlp("fusefat", "fusefat", "-f", "-o", "rw+", image.c_str(), mountPoint.c_str(),
               static_cast<char*>(nullptr));
        _exit(127);
    }
    return child;
}

// A mount point stands on a file system of its own once mounted.
bool IsMountedOn(const fs::path& mountPoint, const fs::path& parent) {
    struct stat point {};
    struct stat above {};
    return stat(mountPoint.c_str(), &point) == 0 && stat(parent.c_str(), &above) == 0 &&
           point.st_dev != above.st_dev;
}

}  // namespace

FatDisk::FatDisk(const std::string& size, int bits) {
    std::string pattern = (fs::temp_directory_path() / "zarvik-fat-XXXXXX").string();
    folder_ = mkdtemp(pattern.data());
    fs::create_directory(root());
    image_ = folder_ / "fat.img";
    if (access("/dev/fuse", R_OK | W_OK) != 0 ||
        !Quietly("truncate -s " + size + " " + Quoted(image_)) ||
        !Quietly("mkfs.fat -F " + std::to_string(bits) + " " + Quoted(image_)))
        return;
    daemon_ = StartFusefat(image_, root());
    for (int wait = 0; wait < 500 && daemon_ > 0; ++wait) {
        if (IsMountedOn(root(), folder_)) {
            mounted_ = true;
            return;
        }
        if (waitpid(daemon_, nullptr, WNOHANG) == daemon_)
            daemon_ = -1;  // it gave up: no FUSE here
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

FatDisk::~FatDisk() {
    Unmount();
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

void FatDisk::Unmount() {
    if (mounted_)
        mounted_ = !Quietly("fusermount -u " + Quoted(root()));
    if (!mounted_ && daemon_ > 0) {
        waitpid(daemon_, nullptr, 0);
        daemon_ = -1;
    }
}

bool FatDisk::Clean() const {
    return !mounted_ && daemon_ < 0 && Quietly("fsck.vfat -n " + Quoted(image_));
}
