// A file made far longer than the disk holds without writing its bytes: they read as zero and
// take no space, so a test can hand the reader gigabytes.
#pragma once

#include <cstdint>
#include <filesystem>

// Sets the file's length; throws when the file system refuses.
void ResizeSparsely(const std::filesystem::path& path, std::uintmax_t length);
