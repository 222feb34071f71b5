// zarvik-cli --map: a save game's quests on the game's world map, written into a file.
#pragma once

#include "cli/arguments.h"
#include "core/discovery.h"

#include <cstdio>
#include <string>

// Writes the map of the save game of `suffix`, the newest one when it is empty, into `target`
// (the file of `map`, resolved where the command line was given), replacing a file there only
// once the map is complete. A schematic drawn for want of the game's map files is said on
// `err`. False, with the reason in LastError, when nothing was written.
bool WriteMap(const MapOptions& map, const std::string& target, core::SaveSuffix suffix,
              std::FILE* err);
