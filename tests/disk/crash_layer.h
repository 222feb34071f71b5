// A crash-simulating layer under the program's file calls: it records what each sync made
// durable, so that a test can ask at any moment what a power cut would leave on the disk.
#pragma once

#include "tests/core/sorter_game.h"

#include <sys/types.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

// While one lives, the program's fsync, fdatasync and syncfs still reach the system, and each
// that succeeds makes durable, for this layer, what it covers: a file's bytes and time, a
// folder's names, or everything. Anything not synced is what a power cut drops.
class CrashLayer {
public:
    // Everything below root stands on the disk already.
    explicit CrashLayer(std::filesystem::path root);
    ~CrashLayer();
    CrashLayer(const CrashLayer&) = delete;
    CrashLayer& operator=(const CrashLayer&) = delete;

    // True when a power cut now would surely leave `image` under `name` in the folder: its
    // synced names hold the file that stands there now, and that file's synced bytes and time
    // are `image`. A name removed or replaced since may or may not come back, so it counts not.
    bool WouldKeep(const std::filesystem::path& folder, const std::string& name,
                   const FileImage& image) const;

    // True when the file that stands at `path` now has `image` as its synced bytes and time: a
    // name given since the last sync of its folder may well come back after a power cut, and it
    // must not come back standing for bytes that never reached the disk.
    bool HoldsSynced(const std::filesystem::path& path, const FileImage& image) const;

    // From now on a delete of the file that stands at `relative` below root now
    // ("SAVES/DKSAVE3.SAV"), under that name or another it is given, reports success and
    // deletes nothing, as a faulty file system may.
    void IgnoreRemovalOf(const std::filesystem::path& relative);
    bool Ignores(int directoryFd, const char* path) const;

    // The names of the folder as it was last synced: those a power cut now would leave there.
    std::set<std::string> SyncedNames(const std::filesystem::path& folder) const;

    void FileSynced(int fd);
    void FolderSynced(int fd);
    void AllSynced();
    void Removing(int directoryFd, const char* path);

private:
    void TakeFolder(const std::filesystem::path& folder);
    void TakeFile(const std::filesystem::path& file);

    std::filesystem::path root_;
    ino_t ignored_ = 0;
    std::map<ino_t, std::map<std::string, ino_t>> names_;  // by folder, as last synced
    std::map<ino_t, FileImage> files_;                     // as last synced
};
