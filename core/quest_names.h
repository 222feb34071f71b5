// The names a quest's lines give its item, giver and places, looked up in the save game's tables.
#pragma once

#include "core/item_list.h"
#include "core/location_table.h"
#include "core/text_buffer.h"

#include <string>
#include <string_view>

namespace core {

// What a slot or item outside its table is named.
inline constexpr std::string_view kInvalidIndex = "<invalid index>";

// The name of a location slot, converted; "<invalid index>" outside 0..419.
std::string_view LocationNameOf(const LocationTable& locations, int slot);

// The name of an item record, not converted; "<invalid index>" where the list holds none.
std::string_view ItemNameOf(const ItemList& items, int item);

// "Merchant", "Fugger", ... of the twelve titles; a giver beyond them is shown by number, as
// the table's own unnamed entries are ("#12").
void AppendGiverTitle(TextBuffer& out, int giver);
std::string GiverTitle(int giver);

}  // namespace core
