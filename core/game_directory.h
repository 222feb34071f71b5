// What makes a folder a game directory: the item list darkland.lst beside a SAVES folder.
#pragma once

#include <string>

namespace core {

enum class GameDirectoryCheck {
    GameDirectory,
    NoFolder,         // nothing there, or not a folder
    NoItemList,       // no darkland.lst
    NoSavesFolder,    // no SAVES folder
    NeitherOfTheTwo,  // neither darkland.lst nor a SAVES folder
};

// Looks into the folder at the host path `folder`; names are matched in any case.
GameDirectoryCheck CheckGameDirectory(const std::string& folder);

// What the user reads when `folder` is not a game directory: the folder and what it lacks.
std::string NotAGameDirectoryMessage(const std::string& folder, GameDirectoryCheck check);

}  // namespace core
