// Proving a copy by its bytes before the file it stands for is deleted.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string_view>

namespace crt {

// True when the plain files that two relative DOS paths name hold the same bytes, read from the
// files as they are now, from the disk itself where the system lets go of what it keeps in
// memory; false when they differ or either cannot be read whole.
bool SameBytes(std::string_view dosPath, std::string_view otherDosPath);

// The host half, one implementation per system.
bool SameHostBytes(const std::filesystem::path& path, const std::filesystem::path& otherPath);

// What both halves share: two files read block by block, each read filling `block` with up to
// kCompareBlock bytes, fewer only at the file's end, and giving their number or -1 on an error.
inline constexpr std::size_t kCompareBlock = 64 * 1024;
using BlockReader = std::function<long(char* block)>;
bool SameBlocks(const BlockReader& one, const BlockReader& other);

}  // namespace crt
