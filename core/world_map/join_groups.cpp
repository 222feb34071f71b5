// The join groups of the terrain codes.
#include "core/world_map/join_groups.h"

namespace world_map {
namespace {

bool IsWater(std::uint8_t code) {
    return code == 1 || code == 2 || code == 3 || code == 25 || code == 27;
}

bool IsMarshOrGeest(std::uint8_t code) {
    return code >= 4 && code <= 7;
}

}  // namespace

bool Joins(std::uint8_t code, std::uint8_t neighbour) {
    if (IsWater(code))
        return IsWater(neighbour);
    if (IsMarshOrGeest(code))
        return IsMarshOrGeest(neighbour);
    // Joining is one-sided here: road 24 joins castle 28, but 28 asked about 24 falls to the last
    // line and gets false.
    if (code == kRoad)
        return neighbour >= kRoad;
    return neighbour == code;
}

}  // namespace world_map
