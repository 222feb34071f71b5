// Lengthening a file on POSIX: a truncate past the end leaves a hole that takes no disk.
#include "tests/support/sparse_file.h"

void ResizeSparsely(const std::filesystem::path& path, std::uintmax_t length) {
    std::filesystem::resize_file(path, length);
}
