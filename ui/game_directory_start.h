// The game directory the window opens in, entered before the quest view is made, so that
// every game path and the view's start directory lead to it.
#pragma once

#include <optional>
#include <string>

struct GameDirectoryStart {
    bool found = false;   // false: the current directory is left as it was, and is none
    std::string problem;  // said first when the named folder is no game directory
};

// Enters the named folder when it is a game directory, else the one FindGameDirectory finds,
// and remembers the one entered.
GameDirectoryStart EnterGameDirectory(const std::optional<std::string>& named);

extern const char* const kGameDirectoryCaption;
