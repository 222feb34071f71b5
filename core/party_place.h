// Where the party is, in words, for the window's status bar.
#pragma once

#include "core/save_game.h"

#include <optional>
#include <string>

namespace core {

// "in Köln" at a place of the location table; elsewhere "near Ulm", the city whose mark lies
// nearest on the map (of two as near, the lower slot); none when the party's position is
// unknown there. cp1252.
std::optional<std::string> PartyPlaceText(const SaveGame& game);

}  // namespace core
