// The system's error numbers as the faults a player is told of.
#pragma once

#include "platform/crt/file_fault.h"

namespace crt {

FileFault FaultOfErrno(int error);

}  // namespace crt
