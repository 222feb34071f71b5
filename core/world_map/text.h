// Message texts put together piece by piece, numbers in decimal. (GCC 12 at -O3, as the
// Windows build is made, takes a literal added to a temporary string for an overlapping copy:
// its bug 105329.)
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

namespace world_map {

template <typename... Parts> std::string Text(const Parts&... parts) {
    std::string text;
    const auto append = [&text](const auto& part) {
        if constexpr (std::is_integral_v<std::decay_t<decltype(part)>>)
            text += std::to_string(part);
        else
            text += std::string_view(part);
    };
    (append(parts), ...);
    return text;
}

}  // namespace world_map
