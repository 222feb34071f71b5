// Where Zarvik looks for the game directory when it is given none, and remembering the one used.
#pragma once

#include <optional>
#include <string>

namespace core {

enum class GameDirectorySource {
    Current,     // the current directory
    Remembered,  // the game directory used last
    KnownPlace,  // one of the places where players keep the game
};

struct FoundGameDirectory {
    std::string path;  // host path
    GameDirectorySource source;
};

// The first game directory of: the current directory, the remembered one, then each known
// place and the folders right inside it; nullopt when there is none. Reads the settings only.
std::optional<FoundGameDirectory> FindGameDirectory();

// Where FindGameDirectory looked when it found none, for the user: the current directory, the
// game directory used last (when one is kept) and the known places.
std::string NoGameDirectoryMessage();

// Keeps `path`, a host path, as the game directory used last; false when it cannot be kept.
bool RememberGameDirectory(const std::string& path);

}  // namespace core
