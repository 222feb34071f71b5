// A file system of its own for one test, mounted on a fresh folder: a small tmpfs, or an ext4
// image through a loop device. Only root can mount, and not every machine has loop devices.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

class MountedDisk {
public:
    // Null when this machine cannot mount it; the test then skips.
    static std::unique_ptr<MountedDisk> Tmpfs(const std::string& size);
    // Committing its journal every second, so that what a sort left unsynced reaches the
    // journal without the data soon after, as on a busy disk.
    static std::unique_ptr<MountedDisk> Ext4();

    ~MountedDisk();
    MountedDisk(const MountedDisk&) = delete;
    MountedDisk& operator=(const MountedDisk&) = delete;

    const std::filesystem::path& root() const { return mountPoint_; }

    // The power cut: the file system stops at once, its journal not flushed. Nothing written
    // after it reaches the disk.
    bool CutPower();
    // Mounted anew, as the machine finds the disk when it starts again.
    bool Remount();

private:
    MountedDisk(std::filesystem::path folder, std::string source, std::string options);
    bool Mount();

    std::filesystem::path folder_;  // holds the mount point and any image
    std::filesystem::path mountPoint_;
    std::string source_;
    std::string options_;
    bool mounted_ = false;
};
