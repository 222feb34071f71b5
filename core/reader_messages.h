// The messages that finding and reading save games leave in LastError.
#pragma once

#include "core/save_extent.h"

#include <string>

namespace core {

inline constexpr const char* kNoSaveGameMessage =
    "Couldn't find a savegame (.\\SAVES\\DKSAVE0.SAV).";
inline constexpr const char* kNoItemListMessage = "Couldn't open \"darkland.lst\".";

// The path goes into the message as plain text.
inline std::string CouldntOpenMessage(const std::string& path) {
    return "Couldn't open \"" + path + "\".";
}

// A save game that ends before its location block does, named by its path.
inline std::string EndsEarlyMessage(const std::string& path, const SaveExtent& extent) {
    return "The savegame \"" + path + "\" ends early: it has " + HeldBytesText(extent) + ".";
}

// A save game written while it was read, as the game does when it saves: what was read of it
// may be part old, part new.
inline std::string ChangedWhileReadMessage(const std::string& path) {
    return "The savegame \"" + path + "\" changed while it was read (is the game saving?).";
}

}  // namespace core
