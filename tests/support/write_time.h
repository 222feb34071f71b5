// Setting a file's last-write time whole, parts of a second included, as the system keeps it:
// what orders two saves written within one two-second DOS step.
#pragma once

#include "platform/crt/dir_search.h"

#include <filesystem>

// Throws when the system refuses. Windows keeps 100-nanosecond steps, so give multiples of them.
void SetWriteTime(const std::filesystem::path& path, crt::WriteTime time);
