// The giver titles and the names of slots and items outside their tables.
#include "core/quest_names.h"

#include <array>

namespace core {

namespace {

// Turns the indexes in a quest record into the text its lines show. An index without a name still
// gives text, the fixed kInvalidIndex for slots and items or the number itself for givers, so
// callers need no check of their own.
constexpr std::array<std::string_view, 12> kGiverTitles = {
    "Merchant",       "#1",         "#2",     "#3",
    "Foreign Trader", "Pharmacist", "Medici", "Hanseatic League",
    "Fugger",         "Schulz",     "Mayor",  "#11"};

}  // namespace

std::string_view LocationNameOf(const LocationTable& locations, int slot) {
    return LocationTable::Contains(slot) ? locations.Name(slot) : kInvalidIndex;
}

std::string_view ItemNameOf(const ItemList& items, int item) {
    return items.Name(item).value_or(kInvalidIndex);
}

void AppendGiverTitle(TextBuffer& out, int giver) {
    // Testing for a negative giver first keeps the cast from turning it into a huge index. Giver
    // 11 gives the table's "#11", giver 12 the "#12" built below.
    if (giver >= 0 && giver < static_cast<int>(kGiverTitles.size())) {
        out.Append(kGiverTitles[static_cast<std::size_t>(giver)]);
    } else {
        out.Append('#');
        out.AppendDecimal(giver);
    }
}

std::string GiverTitle(int giver) {
    TextBuffer title;
    AppendGiverTitle(title, giver);
    return title.Finish();
}

}  // namespace core
