// What a reader made of a file's bytes, or what is wrong with them.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace world_map {

template <typename T> struct Decoded {
    std::optional<T> value;
    std::string damage;  // what is wrong when there is no value, in a few words

    static Decoded Damaged(std::string what) { return {std::nullopt, std::move(what)}; }
};

}  // namespace world_map
