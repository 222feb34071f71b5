// Mounting and unmounting through mount(8), and ext4's shutdown ioctl for the power cut.
#include "tests/disk/mounted_disk.h"

#include <fcntl.h>
#include <linux/types.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdlib>
#include <utility>

namespace {

namespace fs = std::filesystem;

// From the kernel's ext4 header, which Debian does not install for user space.
constexpr unsigned long kExt4Shutdown = _IOR('X', 125, __u32);
constexpr __u32 kShutdownWithoutLogFlush = 0x2;

bool Quietly(const std::string& command) {
    return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

std::string Quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

// mkdtemp replaces the X's in place, so it needs a writable string.
fs::path FreshFolder() {
    std::string pattern = (fs::temp_directory_path() / "zarvik-disk-XXXXXX").string();
    return mkdtemp(pattern.data());
}

}  // namespace

MountedDisk::MountedDisk(fs::path folder, std::string source, std::string options)
    : folder_(std::move(folder)), mountPoint_(folder_ / "mnt"), source_(std::move(source)),
      options_(std::move(options)) {
    fs::create_directory(mountPoint_);
}

// Unmounting comes first, because remove_all would otherwise empty the mounted disk and then fail
// on the busy mount point. The error code keeps a failure from throwing out of the destructor.
MountedDisk::~MountedDisk() {
    if (mounted_)
        Quietly("umount " + Quoted(mountPoint_));
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

bool MountedDisk::Mount() {
    // The source goes in as it stands: Ext4 has already quoted its image path.
    mounted_ = Quietly("mount " + options_ + " " + source_ + " " + Quoted(mountPoint_));
    return mounted_;
}

std::unique_ptr<MountedDisk> MountedDisk::Tmpfs(const std::string& size) {
    if (geteuid() != 0)
        return nullptr;
    std::unique_ptr<MountedDisk> disk(
        new MountedDisk(FreshFolder(), "tmpfs", "-t tmpfs -o size=" + size));
    // When mounting fails, the disk is destroyed here and takes its folder with it.
    return disk->Mount() ? std::move(disk) : nullptr;
}

std::unique_ptr<MountedDisk> MountedDisk::Ext4() {
    if (geteuid() != 0 || access("/dev/loop-control", F_OK) != 0)
        return nullptr;
    const fs::path folder = FreshFolder();
    const fs::path image = folder / "ext4.img";
    // Made before the image, so that the destructor removes the folder when truncate or mkfs
    // fails.
    std::unique_ptr<MountedDisk> disk(
        new MountedDisk(folder, Quoted(image), "-t ext4 -o loop,commit=1"));
    if (!Quietly("truncate -s 64M " + Quoted(image)) ||
        !Quietly("mkfs.ext4 -q -F " + Quoted(image)))
        return nullptr;
    return disk->Mount() ? std::move(disk) : nullptr;
}

bool MountedDisk::CutPower() {
    const int fd = open(mountPoint_.c_str(), O_RDONLY | O_DIRECTORY);
    __u32 flags = kShutdownWithoutLogFlush;
    const bool cut = fd >= 0 && ioctl(fd, kExt4Shutdown, &flags) == 0;
    // A descriptor left open would keep the disk busy, and Remount could not unmount it.
    if (fd >= 0)
        close(fd);
    return cut;
}

bool MountedDisk::Remount() {
    // If unmounting fails, mounted_ stays true, so nothing is mounted on top and the destructor
    // tries again.
    mounted_ = !Quietly("umount " + Quoted(mountPoint_));
    return !mounted_ && Mount();
}
