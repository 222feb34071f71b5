// Windows file times against the host times of the DOS stamp.
#pragma once

#include <windows.h>

#include <ctime>

namespace crt {

// Whole seconds since 1970 (UTC), as a DOS stamp is made from.
std::time_t TimeFromFileTime(const FILETIME& fileTime);

}  // namespace crt
