// The locale-aware text comparison: the order in which the user's language sorts two texts.
#pragma once

#include <string_view>

namespace crt {

// Only the sign counts: greater than 0 when a sorts after b, 0 when they sort alike.
int CompareText(std::string_view a, std::string_view b);

}  // namespace crt
