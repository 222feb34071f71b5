// The crash-simulating layer: the system's sync and unlink calls, taken over for the tests.
#include "tests/disk/crash_layer.h"

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

// Stands between the program and the system's sync and unlink calls: each function here finds the
// real one with dlsym, calls it, and tells the active layer what happened. The layer remembers
// synced state by inode number, folders as name-to-inode maps and files as bytes and write time.
// Its queries compare that memory with what stands on the disk now. All of this hangs on one
// global pointer, set at the end of the constructor and cleared by the destructor, so only one
// layer can be in use at a time.
CrashLayer* active = nullptr;

template <typename Function> Function System(const char* name) {
    // RTLD_NEXT skips the definition in this program; a plain lookup by name could find the
    // wrapper itself and recurse without end.
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

fs::path OpenedAs(int fd) {
    // Opening this path gives a fresh descriptor, so a file can be read from its start without
    // moving the caller's offset, even where the caller opened it for writing only.
    return "/proc/self/fd/" + std::to_string(fd);
}

// A folder is followed, also through /proc/self/fd; a name in it is taken as it stands.
ino_t FolderInode(const fs::path& folder) {
    struct stat info {};
    return stat(folder.c_str(), &info) == 0 ? info.st_ino : 0;
}

ino_t EntryInode(const fs::path& entry) {
    struct stat info {};
    return lstat(entry.c_str(), &info) == 0 ? info.st_ino : 0;
}

}  // namespace

extern "C" int fsync(int fd) {
    static const auto system = System<int (*)(int)>("fsync");
    const int result = system(fd);
    struct stat info {};
    // A failed sync made nothing durable, so only success is recorded. fstat tells whether names
    // or bytes are to be taken.
    if (result == 0 && active != nullptr && fstat(fd, &info) == 0)
        S_ISDIR(info.st_mode) ? active->FolderSynced(fd) : active->FileSynced(fd);
    return result;
}

extern "C" int fdatasync(int fd) {
    static const auto system = System<int (*)(int)>("fdatasync");
    const int result = system(fd);
    if (result == 0 && active != nullptr)
        active->FileSynced(fd);
    return result;
}

extern "C" int syncfs(int fd) {
    static const auto system = System<int (*)(int)>("syncfs");
    const int result = system(fd);
    if (result == 0 && active != nullptr)
        active->AllSynced();
    return result;
}

extern "C" int unlink(const char* path) {
    static const auto system = System<int (*)(const char*)>("unlink");
    // Asked before Removing, so that an ignored delete leaves the file's synced bytes on record.
    if (active != nullptr && active->Ignores(AT_FDCWD, path))
        return 0;
    // Must come before the system call: afterwards the name no longer leads to an inode.
    if (active != nullptr)
        active->Removing(AT_FDCWD, path);
    return system(path);
}

extern "C" int unlinkat(int directoryFd, const char* path, int flags) {
    static const auto system = System<int (*)(int, const char*, int)>("unlinkat");
    if (active != nullptr && active->Ignores(directoryFd, path))
        return 0;
    if (active != nullptr)
        active->Removing(directoryFd, path);
    return system(directoryFd, path, flags);
}

CrashLayer::CrashLayer(fs::path root) : root_(std::move(root)) {
    // If the root can't be listed, this throws before the pointer is set.
    AllSynced();
    active = this;
}

CrashLayer::~CrashLayer() {
    active = nullptr;
}

bool CrashLayer::WouldKeep(const fs::path& folder, const std::string& name,
                           const FileImage& image) const {
    const auto names = names_.find(FolderInode(folder));
    if (names == names_.end())
        return false;
    const auto synced = names->second.find(name);
    // A save replaced by rename since the folder's last sync has another inode than the synced
    // name, so the answer is false.
    return synced != names->second.end() && synced->second == EntryInode(folder / name) &&
           HoldsSynced(folder / name, image);
}

bool CrashLayer::HoldsSynced(const fs::path& path, const FileImage& image) const {
    const auto file = files_.find(EntryInode(path));
    return file != files_.end() && file->second == image;
}

void CrashLayer::IgnoreRemovalOf(const fs::path& relative) {
    // Held as an inode, so a rename does not end it; a missing file gives 0, which ignores
    // nothing.
    ignored_ = EntryInode(root_ / relative);
}

bool CrashLayer::Ignores(int directoryFd, const char* path) const {
    struct stat info {};
    return ignored_ != 0 && fstatat(directoryFd, path, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
           info.st_ino == ignored_;
}

std::set<std::string> CrashLayer::SyncedNames(const fs::path& folder) const {
    std::set<std::string> synced;
    const auto names = names_.find(FolderInode(folder));
    if (names != names_.end())
        for (const auto& entry : names->second)
            synced.insert(entry.first);
    return synced;
}

void CrashLayer::FileSynced(int fd) {
    TakeFile(OpenedAs(fd));
}

void CrashLayer::FolderSynced(int fd) {
    TakeFolder(OpenedAs(fd));
}

void CrashLayer::AllSynced() {
    // The recursive walk yields only what is below the root, not the root itself.
    TakeFolder(root_);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root_)) {
        if (entry.is_directory())
            TakeFolder(entry.path());
        else if (entry.is_regular_file())
            TakeFile(entry.path());
    }
}

// The file's synced bytes no longer count: its number may go to a new file.
void CrashLayer::Removing(int directoryFd, const char* path) {
    struct stat info {};
    if (fstatat(directoryFd, path, &info, AT_SYMLINK_NOFOLLOW) == 0)
        files_.erase(info.st_ino);
}

void CrashLayer::TakeFolder(const fs::path& folder) {
    std::map<std::string, ino_t>& names = names_[FolderInode(folder)];
    // Names gone since the last sync must not linger from the older picture.
    names.clear();
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names[entry.path().filename().string()] = EntryInode(entry.path());
}

void CrashLayer::TakeFile(const fs::path& file) {
    struct stat info {};
    std::ifstream in(file, std::ios::binary);
    // A file that can't be opened keeps its earlier record.
    if (stat(file.c_str(), &info) != 0 || !in)
        return;
    files_[info.st_ino] = {{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()},
                           WriteTimeOf(file)};
}
