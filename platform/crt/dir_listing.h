// The host's half of the directory search: the plain files of one host directory.
#pragma once

#include "platform/crt/dir_search.h"

#include <filesystem>

namespace crt {

// The plain files of dir (no directories, dot-files or links) whose names match the DOS
// pattern, in the order the directory yields them. One implementation per operating system.
std::vector<FoundFile> ListMatchingFiles(const std::filesystem::path& dir,
                                         std::string_view namePattern);

}  // namespace crt
