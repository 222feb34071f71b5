// Which file stands under a name, and whether it is still exactly as it was: what the sorter
// records of each save and checks again just before the save is deleted.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace crt {

// The file itself (its volume and its number there), its size, and its last-write and change
// times as finely as the file system keeps them. A write to the file, in place or as a new file
// under its name, changes one of them.
struct FileIdentity {
    std::uint64_t volume = 0;
    std::uint64_t file = 0;
    std::uint64_t size = 0;
    std::int64_t written = 0;  // both times in the system's own units
    std::int64_t changed = 0;

    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// The plain file a relative DOS path names; nullopt when none stands there (no entry, a folder,
// a link).
std::optional<FileIdentity> IdentifyFile(std::string_view dosPath);

// The same for a host path, looked at without following a link. One implementation per system.
std::optional<FileIdentity> IdentifyHostFile(const std::filesystem::path& path);

}  // namespace crt
