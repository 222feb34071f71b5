// The newest-first order of the sorter's table.
#include "core/sort_table.h"

#include "platform/crt/dos_stamp.h"
#include "platform/crt/text_compare.h"

#include <utility>

namespace core {

// `later` and `earlier` are places in the table, not ages: true means that the entry further down
// must move up. Equal stamps fall to the greater name.
bool RanksBefore(const SortEntry& later, const SortEntry& earlier) {
    const crt::DosStamp laterStamp{later.date, later.time};
    const crt::DosStamp earlierStamp{earlier.date, earlier.time};
    if (laterStamp != earlierStamp)
        return laterStamp > earlierStamp;
    return crt::CompareText(later.name, earlier.name) > 0;
}

// Each pass brings the first-ranking remaining entry to slot i: stamps 1, 3, 2 become 3, 1, 2,
// then 3, 2, 1. Writing `i + 1 < size` keeps an empty table from wrapping below zero.
void ExchangeSort(std::vector<SortEntry>& table) {
    for (std::size_t i = 0; i + 1 < table.size(); ++i)
        for (std::size_t j = i + 1; j < table.size(); ++j)
            if (RanksBefore(table[j], table[i]))
                std::swap(table[i], table[j]);
}

}  // namespace core
