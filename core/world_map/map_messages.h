// The messages that say why the map is a schematic: each names the file and what is wrong.
#pragma once

#include "core/world_map/text.h"

#include <string>
#include <string_view>

namespace world_map {

inline std::string MissingMapFileMessage(std::string_view path) {
    return Text("The game directory holds no \"", path, "\".");
}

inline std::string UnreadableMapFileMessage(std::string_view path) {
    return Text("Couldn't open \"", path, "\".");
}

inline std::string DamagedMapFileMessage(std::string_view path, std::string_view what) {
    return Text("\"", path, "\" is damaged: ", what, ".");
}

}  // namespace world_map
