// The sorter's table of save files for one run, and the order it puts them in.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace core {

// One recorded file: its name without the directory and the two halves of its FileStamp. The
// size is kept too, so that the copies can be checked before the originals are deleted.
struct SortEntry {
    std::string name;
    std::uint16_t date = 0;
    std::uint16_t time = 0;
    std::uint64_t size = 0;
};

inline constexpr std::size_t kSortEntryLimit = 200;

// True when later should stand before earlier: a later date, then a later time, then the
// name that the locale's text comparison ranks higher.
bool RanksBefore(const SortEntry& later, const SortEntry& earlier);

// Sorts by exchange, newest first: every pair (i, j > i) is swapped when j ranks before i.
void ExchangeSort(std::vector<SortEntry>& table);

}  // namespace core
