// What the title and summary lines of a save game are made of, for output other than lines.
#pragma once

#include "core/deadline.h"
#include "core/discovery.h"
#include "core/save_extent.h"

#include <optional>
#include <string>

namespace core {

// The header fields the lines show; the texts converted as they show them, cp1252.
struct SaveGameFacts {
    SaveSuffix suffix;
    std::string saveName;
    std::string location;
    GameDate date;  // the month counted from 0, as the save game holds it
    int hour = 0;
};

// A save game of the directory: its file, last-write stamp and header.
struct ListedSaveGame {
    std::string fileName;
    FileStamp stamp;
    SaveGameFacts save;  // zero where it ends before the fields (see HoldsShownHeader)
    std::optional<SaveExtent> endsEarly;  // for a save game cut short: its length and the one due
};

}  // namespace core
