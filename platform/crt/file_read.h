// Reading a whole file into memory, the only way the core reads files.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace crt {

// The bytes of the file named by a relative DOS path; nullopt when it cannot be opened.
std::optional<std::vector<std::uint8_t>> ReadWholeFile(std::string_view dosPath);

// Test seam: while set, opening a path for which it returns true fails.
// Root reads any file whatever its permissions, so tests cannot rely on chmod.
void SetOpenFailureForTests(std::function<bool(std::string_view dosPath)> fails);

}  // namespace crt
