// Comparing two files by DOS path, through the one resolver of DOS paths, block by block.
#include "platform/crt/file_compare.h"

#include "platform/crt/dos_path.h"

#include <cstring>
#include <vector>

namespace crt {

// Turns both DOS paths into host paths and has the files compared block by block; a path that does
// not resolve counts as a difference.
bool SameBytes(std::string_view dosPath, std::string_view otherDosPath) {
    const std::optional<std::filesystem::path> path = ResolveDosPath(dosPath);
    const std::optional<std::filesystem::path> other = ResolveDosPath(otherDosPath);
    return path && other && SameHostBytes(*path, *other);
}

bool SameBlocks(const BlockReader& one, const BlockReader& other) {
    std::vector<char> block(kCompareBlock);
    std::vector<char> otherBlock(kCompareBlock);
    while (true) {
        const long got = one(block.data());
        const long otherGot = other(otherBlock.data());
        // The sign is tested before memcmp, where -1 would become a huge size.
        if (got < 0 || got != otherGot ||
            std::memcmp(block.data(), otherBlock.data(), static_cast<std::size_t>(got)) != 0)
            return false;
        // The counts are equal here, so zero means both files ended together; two empty files
        // match.
        if (got == 0)
            return true;
    }
}

}  // namespace crt
