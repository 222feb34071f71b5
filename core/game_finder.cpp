// The finding order and the one table of known places, each looked at directly and one level
// down, never further: a player's home directory can be large.
#include "core/game_finder.h"

#include "core/game_directory.h"
#include "platform/crt/current_dir.h"
#include "platform/crt/dir_search.h"
#include "platform/crt/folder_list.h"
#include "platform/crt/known_folder.h"
#include "platform/crt/settings.h"

#include <algorithm>
#include <string_view>

namespace core {

namespace {

// RememberGameDirectory writes under this key and the two functions before it read it; with
// another key, a directory remembered earlier would no longer be found.
constexpr const char* kGameDirectoryKey = "game-directory";

struct KnownPlace {
    crt::KnownFolder base;
    std::string_view path;  // below the base, '/' between folders, each matched in any case
};

using enum crt::KnownFolder;

// Keep in step with the list in the README.
constexpr KnownPlace kKnownPlaces[] = {
    {Home, "dosbox"},
    {Home, "dos"},
    {Home, "GOG Games/Darklands"},
    {Home, "Games/Heroic/Darklands"},
    {Home, "Games/Darklands"},
    {Home, ".local/share/Steam/steamapps/common/Darklands"},
    {Home, ".steam/steam/steamapps/common/Darklands"},
    {Home, ".var/app/com.valvesoftware.Steam/.local/share/Steam/steamapps/common/Darklands"},
    {Home, ".wine/drive_c/GOG Games/Darklands"},
    {Home, ".wine/drive_c/Program Files (x86)/Steam/steamapps/common/Darklands"},
    {Home, ".wine/drive_c/DARKLAND"},
    {SystemDrive, "GOG Games/Darklands"},
    {ProgramFilesX86, "GOG Galaxy/Games/Darklands"},
    {ProgramFilesX86, "Steam/steamapps/common/Darklands"},
    {SystemDrive, "DARKLAND"},
};

// Drops the reason for a failure: the search only needs to know whether to go on to the next
// candidate.
bool IsGameDirectory(const std::string& path) {
    return CheckGameDirectory(path) == GameDirectoryCheck::GameDirectory;
}

// The folder inside `folder` called `name` in any case, the one spelt alike first.
std::optional<std::string> SubfolderAnyCase(const std::string& folder, std::string_view name) {
    std::optional<std::string> found;
    for (const crt::FolderEntry& entry : crt::ListFolder(folder)) {
        if (!entry.isFolder || !crt::MatchesDosPattern(name, entry.name))
            continue;
        // The first match is kept until one spelt exactly alike replaces it. Where "DOSBox" and
        // "dosbox" stand side by side, a search for "dosbox" gives the second, whichever is listed
        // first.
        if (entry.name == name || !found)
            found = entry.name;
    }
    if (!found)
        return std::nullopt;
    return folder + "/" + *found;
}

// Goes down one folder per round and builds the path from the names as they are spelt on disk. A
// base or folder that is not found empties `path`, which ends the loop before it is dereferenced
// again.
std::optional<std::string> PlacePath(const KnownPlace& place) {
    std::optional<std::string> path = crt::KnownFolderPath(place.base);
    for (std::string_view rest = place.path; path && !rest.empty();) {
        // Without a further '/', find gives npos, which min turns into the length of the rest.
        // "GOG Games/Darklands" is cut at 9 and loses 10 characters; "Darklands" is then cut at
        // its end, 9, and the second min keeps the removal to 9 instead of 10.
        const auto slash = std::min(rest.find('/'), rest.size());
        path = SubfolderAnyCase(*path, rest.substr(0, slash));
        rest.remove_prefix(std::min(slash + 1, rest.size()));
    }
    return path;
}

// The place itself, else the first of the folders right inside it, by name.
std::optional<std::string> GameDirectoryAt(const std::string& place) {
    if (IsGameDirectory(place))
        return place;
    std::vector<std::string> names;
    for (const crt::FolderEntry& entry : crt::ListFolder(place)) {
        if (entry.isFolder)
            names.push_back(entry.name);
    }
    // Sorted so that the choice does not depend on the order of the listing. The comparison is by
    // byte, so "Zeta" comes before "alpha".
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        if (IsGameDirectory(place + "/" + name))
            return place + "/" + name;
    }
    return std::nullopt;
}

}  // namespace

// The first hit wins: the current directory, then the remembered one, then the table from top to
// bottom. A remembered folder that no longer passes the check is passed over, and its setting
// stays as it is.
std::optional<FoundGameDirectory> FindGameDirectory() {
    if (const auto current = crt::CurrentDirectory(); current && IsGameDirectory(*current))
        return FoundGameDirectory{*current, GameDirectorySource::Current};
    if (const auto remembered = crt::ReadSetting(kGameDirectoryKey);
        remembered && IsGameDirectory(*remembered))
        return FoundGameDirectory{*remembered, GameDirectorySource::Remembered};
    for (const KnownPlace& place : kKnownPlaces) {
        const auto path = PlacePath(place);
        if (!path)
            continue;
        if (const auto found = GameDirectoryAt(*path))
            return FoundGameDirectory{*found, GameDirectorySource::KnownPlace};
    }
    return std::nullopt;
}

std::string NoGameDirectoryMessage() {
    std::string message = "No game directory found (a folder that holds darkland.lst and SAVES).\n"
                          "Looked in the current directory";
    if (const auto current = crt::CurrentDirectory())
        message += " " + *current;
    // Named even though it failed the check, so the user sees which folder was tried; without a
    // setting the sentence runs straight on to the known places.
    if (const auto remembered = crt::ReadSetting(kGameDirectoryKey))
        message += ", in the game directory used last, " + *remembered + ",";
    message += " and in the places where players keep the game, which the README lists.";
    return message;
}

// The path is stored unchecked; FindGameDirectory checks it whenever it reads it back.
bool RememberGameDirectory(const std::string& path) {
    return crt::WriteSetting(kGameDirectoryKey, path);
}

}  // namespace core
