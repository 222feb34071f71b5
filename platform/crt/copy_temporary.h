// The names of the temporaries that COPY writes before a copy takes its own name: 8.3 names in
// capitals, which every FAT driver keeps as a short name alone, and which no save pattern
// matches. The next sort knows them as what a kill left of a copy, and removes them.
#pragma once

#include <string>
#include <string_view>

namespace crt {

// "ZARVIK00.TMP" to "ZARVIKZZ.TMP".
inline constexpr int kCopyTemporaryNames = 36 * 36;

// For a number of 0 to kCopyTemporaryNames - 1.
std::string CopyTemporaryName(int number);

// True for the names CopyTemporaryName gives, and only those.
bool IsCopyTemporaryName(std::string_view name);

}  // namespace crt
