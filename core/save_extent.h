// Whether a save game holds every byte its header's counts call for: the fixed part, the event
// block and the location block. One that ends before is damaged, cut short as a copy or a save
// caught half-written is.
#pragma once

#include "core/file_layout.h"
#include "core/save_source.h"

#include <cstdint>
#include <span>
#include <string>

namespace core {

struct SaveExtent {
    std::int64_t size = 0;    // the bytes it holds
    std::int64_t needed = 0;  // up to the end of its location block
    // False when a count lay behind the end and read as zero: more bytes may be needed then.
    bool countsRead = true;

    bool EndsEarly() const { return size < needed; }
    // Whether it holds the fields that its title and summary lines show.
    bool HoldsShownHeader() const { return size >= save_layout::kShownHeaderSize; }
};

SaveExtent ExtentOf(const SaveSource& save);

// The same from the save game's first bytes, read already (as many as the caller read, zero
// behind its end), and its length: a count that lies in them is not read again.
SaveExtent ExtentOf(const SaveSource& save, std::span<const std::uint8_t> start, std::int64_t size);

// "5000 of its 47945 bytes", or "600 of at least 2797 bytes" where a count was missing.
std::string HeldBytesText(const SaveExtent& extent);

}  // namespace core
