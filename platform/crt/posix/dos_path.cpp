// Relative DOS paths resolved component by component, case-insensitively, below the current
// directory.
#include "platform/crt/dos_path.h"

#include "platform/crt/dos_case.h"
#include "platform/crt/posix/directory_stream.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <string>
#include <vector>

namespace crt {
namespace {

namespace fs = std::filesystem;

// Components of a relative path; nullopt for an absolute path, a drive, or "..".
std::optional<std::vector<std::string>> SplitRelative(std::string_view dosPath) {
    if (dosPath.empty() || dosPath.front() == '\\' || dosPath.front() == '/' ||
        dosPath.find(':') != std::string_view::npos)
        return std::nullopt;
    std::vector<std::string> parts;
    std::string part;
    auto flush = [&]() -> bool {
        if (part == "..")
            return false;
        if (!part.empty() && part != ".")
            parts.push_back(part);
        part.clear();
        return true;
    };
    for (char c : dosPath) {
        if (c == '\\' || c == '/') {
            if (!flush())
                return std::nullopt;
        } else {
            part += c;
        }
    }
    if (!flush())
        return std::nullopt;
    return parts;
}

// Nothing inside the game directory is reached through a symbolic link: a link counts as no
// entry at all, so no path can lead out of the directory.
bool IsEntryHere(int dirFd, const char* name) {
    struct stat info {};
    return fstatat(dirFd, name, &info, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISLNK(info.st_mode);
}

// The entry of `dir` spelled like `name`: the exact spelling first, else any case.
std::optional<std::string> FindEntry(const fs::path& dir, const std::string& name) {
    if (IsEntryHere(AT_FDCWD, (dir / name).c_str()))
        return name;
    const DirectoryStream stream = OpenDirectory(dir.c_str());
    if (!stream)
        return std::nullopt;
    const int dirFd = dirfd(stream.get());
    while (const dirent* entry = readdir(stream.get()))
        if (SameIgnoringCase(entry->d_name, name) && IsEntryHere(dirFd, entry->d_name))
            return entry->d_name;
    return std::nullopt;
}

std::optional<fs::path> Resolve(std::string_view dosPath, bool lastMayBeNew) {
    auto parts = SplitRelative(dosPath);
    if (!parts || parts->empty())
        return std::nullopt;
    fs::path path = ".";
    for (std::size_t i = 0; i < parts->size(); ++i) {
        auto entry = FindEntry(path, (*parts)[i]);
        const bool last = i + 1 == parts->size();
        if (!entry && !(last && lastMayBeNew))
            return std::nullopt;
        path /= entry ? *entry : (*parts)[i];
    }
    return path;
}

}  // namespace

std::optional<fs::path> ResolveDosPath(std::string_view dosPath) {
    return Resolve(dosPath, false);
}

std::optional<fs::path> ResolveDosTarget(std::string_view dosPath) {
    return Resolve(dosPath, true);
}

std::optional<fs::path> ResolveDosDirectory(std::string_view dosPath) {
    return dosPath == "." ? fs::path(".") : ResolveDosPath(dosPath);
}

}  // namespace crt
