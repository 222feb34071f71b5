// Making the names given in a directory durable, before the last other copy of a file goes.
#pragma once

#include <string_view>

namespace crt {

// True once the names in the directory (a relative DOS path such as ".\SAVES") are on the
// disk, so that a power cut keeps the files that stand there now.
bool SyncDirectory(std::string_view dosDirectory);

}  // namespace crt
