// The names of the game's items, from the item list "darkland.lst" as far as an item index of
// a quest can reach.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace core {

class ItemList {
public:
    ItemList() = default;
    explicit ItemList(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

    // The name at the start of item record `item`, as stored (item names are not converted);
    // cut short where the list ends. None where the list holds no such record.
    std::optional<std::string_view> Name(int item) const;

    // How many records begin in the list.
    int Records() const;

private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace core
