// The places of the loaded save game: 420 slots of 58-byte location records, the cities first.
#pragma once

#include "core/byte_reader.h"
#include "core/file_layout.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

class LocationTable {
public:
    static constexpr int kSlots = 420;
    static constexpr int kCities = 92;  // slots 0..91; a slot above 91 is no city

    // Takes `count` records (clamped to 0..420) from the location block at `blockOffset` and
    // clears every other slot, so what the table holds comes from this save game only.
    void Load(const ByteReader& save, std::int64_t blockOffset, int count);

    static bool Contains(int slot) { return slot >= 0 && slot < kSlots; }
    // The slots the last load took from its save game.
    int Count() const { return static_cast<int>(filled_); }

    // Fields of a slot inside the table; outside it they read as zero and the name as empty.
    std::int16_t X(int slot) const {
        return Contains(slot) ? x_[static_cast<std::size_t>(slot)] : 0;
    }
    std::int16_t Y(int slot) const {
        return Contains(slot) ? y_[static_cast<std::size_t>(slot)] : 0;
    }
    // The icon word (the kind of place) and the arrival word, as stored.
    std::uint16_t Icon(int slot) const { return Word(slot, save_layout::kLocationIcon); }
    std::uint16_t Arrival(int slot) const { return Word(slot, save_layout::kLocationArrival); }
    // As stored, not converted; it lies in the table, so it holds until the next Load.
    std::string_view Name(int slot) const;

    // A city slot with its coordinates.
    struct City {
        std::int16_t x;
        std::int16_t y;
        std::uint8_t slot;
    };

    // The 92 cities from west to east (by X), so that the nearest-city search can start at a
    // place's own X and stop once the cities lie too far east or west of it. Ordered when first
    // asked for after a load: a save game whose quests name no place outside the cities needs
    // no order.
    const std::array<City, kCities>& CitiesWestToEast() const;

private:
    std::uint16_t Word(int slot, std::int64_t offset) const;

    static constexpr std::int64_t kRecordSize = save_layout::kLocationRecordSize;
    std::array<std::uint8_t, kSlots * kRecordSize> bytes_{};
    // The coordinates decoded once per load: the nearest-city search reads them many times.
    std::array<std::int16_t, kSlots> x_{};
    std::array<std::int16_t, kSlots> y_{};
    mutable std::array<City, kCities> citiesWestToEast_{};
    mutable bool citiesOrdered_ = false;
    std::size_t filled_ = 0;  // slots the last load took from its save game; the rest are zero
};

// The one table of the reader state, filled by OpenSaveGame and read by the nearest-city search.
LocationTable& LoadedLocations();
