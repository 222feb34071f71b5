// The known folders on Linux: only the home directory, from $HOME.
#include "platform/crt/known_folder.h"

#include <cstdlib>

namespace crt {

std::optional<std::string> KnownFolderPath(KnownFolder folder) {
    if (folder != KnownFolder::Home)
        return std::nullopt;
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] != '/')
        return std::nullopt;
    return std::string(home);
}

}  // namespace crt
