// Which terrains join their diagonal neighbours, and so which picture of its sheet row a cell
// shows. The write-ups of the game's files differ in detail here: this is the one home of it.
#pragma once

#include <cstdint>

namespace world_map {

// Terrain codes the rest of the map names.
inline constexpr std::uint8_t kPlainGround = 0;  // no picture
inline constexpr std::uint8_t kRoad = 24;
inline constexpr std::uint8_t kCastle = 28;
inline constexpr std::uint8_t kCity = 29;

// Whether a cell of terrain `code` joins a diagonal neighbour of terrain `neighbour`: sea,
// rivers, ford and bridge join each other; marshes and geest join each other; a road joins any
// code from 24 up; every other terrain joins only itself.
bool Joins(std::uint8_t code, std::uint8_t neighbour);

// A neighbour beyond the edge of the grid counts as joined, so the sea and the land run on
// past the edge (the write-ups differ on it; either is drawn as the game could).
inline constexpr bool kOffGridJoins = true;

// Mask bits of the neighbours, in the sheet's column order.
inline constexpr unsigned kNorthWest = 1;
inline constexpr unsigned kNorthEast = 2;
inline constexpr unsigned kSouthWest = 4;
inline constexpr unsigned kSouthEast = 8;

}  // namespace world_map
