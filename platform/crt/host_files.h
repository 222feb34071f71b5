// The host's halves of reading files and of the free-space query, below the answers of
// system_answers.h.
#pragma once

#include "platform/crt/free_space.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace crt {

// The first maxBytes bytes of a plain file, or all of a shorter one; nullopt when it cannot be
// opened or read, or is no plain file. Follows no link and never waits on a named pipe.
std::optional<std::vector<std::uint8_t>> ReadHostFile(const std::filesystem::path& path,
                                                      std::size_t maxBytes);

// A plain file opened for InputFile's reads at any offset; kNoHostFile when it cannot be opened
// or is no plain file. Never waits on a named pipe.
inline constexpr std::intptr_t kNoHostFile = -1;
std::intptr_t OpenHostFile(const std::filesystem::path& path);

// The free space of the current directory's drive as the system reports it.
FreeSpace AskSystemForFreeSpace();

}  // namespace crt
