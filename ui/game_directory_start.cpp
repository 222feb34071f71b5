// Entering the named or found game directory at start, remembering it for the next start.
#include "ui/game_directory_start.h"

#include "core/game_directory.h"
#include "core/game_finder.h"
#include "platform/crt/current_dir.h"

using namespace core;

const char* const kGameDirectoryCaption = "Game Directory";

namespace {

// Remembered by its full path, which leads there from wherever Zarvik starts next time.
bool Enter(const std::string& directory) {
    if (!crt::ChangeDirectory(directory))
        return false;
    if (const auto entered = crt::CurrentDirectory())
        (void)RememberGameDirectory(*entered);  // the next start just looks further
    return true;
}

}  // namespace

GameDirectoryStart EnterGameDirectory(const std::optional<std::string>& named) {
    GameDirectoryStart start;
    if (named) {
        const GameDirectoryCheck check = CheckGameDirectory(*named);
        if (check == GameDirectoryCheck::GameDirectory && Enter(*named)) {
            start.found = true;
            return start;
        }
        start.problem = NotAGameDirectoryMessage(*named, check);
    }
    const auto found = FindGameDirectory();
    start.found = found && Enter(found->path);
    return start;
}
