// The host's half of the directory search: the plain files of one host directory.
#pragma once

#include "platform/crt/dir_search.h"

#include <filesystem>

namespace crt {

// The plain files of dir (no directories, dot-files or links) whose names match the DOS
// pattern, in the order the directory yields them. One implementation per operating system.
std::vector<FoundFile> ListMatchingFiles(const std::filesystem::path& dir,
                                         std::string_view namePattern);

// The time `seconds` and `nanoseconds` (of either sign, less than a second) from the start of
// 1970 (UTC); one beyond the years a WriteTime holds (1678 to 2261) is its first or last
// moment, so that the order stays and nothing overflows.
WriteTime WriteTimeFrom(std::int64_t seconds, std::int64_t nanoseconds);

}  // namespace crt
