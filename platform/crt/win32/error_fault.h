// The system's error codes as the faults a player is told of.
#pragma once

#include "platform/crt/file_fault.h"

#include <windows.h>

namespace crt {

FileFault FaultOfError(DWORD error);

}  // namespace crt
