// The places of a save game: 420 slots of location records, the cities first.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace core {

// One location record as the game writes it, its name converted (cp1252).
struct Location {
    std::int16_t x = 0;         // map column, grows towards the east
    std::int16_t y = 0;         // map row, grows towards the south
    std::uint16_t icon = 0;     // what kind of place it is: the picture the map draws for it
    std::uint16_t arrival = 0;  // what arriving there does

    std::string_view Name() const { return {name.data(), nameSize}; }

    std::array<char, 20> name{};  // up to its first zero byte, at most 20 characters
    std::uint8_t nameSize = 0;

    friend bool operator==(const Location&, const Location&) = default;
};

class LocationTable {
public:
    static constexpr int kSlots = 420;
    static constexpr int kCities = 92;  // slots 0..91; a slot above 91 is no city

    // Every slot empty: zero coordinates, no name.
    LocationTable() = default;

    // `count` records (clamped to 0..420) from a location block, 58 bytes each; what the block
    // does not hold reads as zero, and every other slot stays empty.
    LocationTable(std::span<const std::uint8_t> block, int count);

    static bool Contains(int slot) { return slot >= 0 && slot < kSlots; }

    // The slots the save game filled; the others are no places.
    int Count() const { return count_; }

    // A slot inside the table; outside it every field reads as zero and the name as empty.
    const Location& At(int slot) const {
        return Contains(slot) ? slots_[static_cast<std::size_t>(slot)] : kNoLocation;
    }
    std::int16_t X(int slot) const { return At(slot).x; }
    std::int16_t Y(int slot) const { return At(slot).y; }
    std::string_view Name(int slot) const { return At(slot).Name(); }

private:
    static const Location kNoLocation;

    std::array<Location, kSlots> slots_{};
    int count_ = 0;
};

}  // namespace core
