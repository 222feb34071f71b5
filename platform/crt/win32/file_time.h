// Windows file times against the host times of the DOS stamp.
#pragma once

#include "platform/crt/dir_search.h"

#include <windows.h>

#include <ctime>

namespace crt {

// Whole seconds since 1970 (UTC), as a DOS stamp is made from.
std::time_t TimeFromFileTime(const FILETIME& fileTime);

// The same time whole, in its 100-nanosecond steps.
WriteTime WriteTimeFromFileTime(const FILETIME& fileTime);

}  // namespace crt
