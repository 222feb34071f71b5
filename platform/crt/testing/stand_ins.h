// Test seam: answers a test sets in place of the system's at the points of system_answers.h.
// Each holds until it is set again; an empty one lets the system answer.
#pragma once

#include "platform/crt/free_space.h"
#include "platform/crt/system_answers.h"

#include <functional>
#include <string_view>

namespace crt {

// What QueryFreeSpace returns instead of asking the system.
void SetFreeSpaceForTests(std::function<FreeSpace()> query);

// Opening a game file for whose DOS path it returns true fails. Root reads any file whatever
// its permissions, so tests cannot rely on chmod.
void SetOpenFailureForTests(std::function<bool(std::string_view dosPath)> fails);

// Every point of a running command is reported to it; when it returns true, the command fails
// there.
void SetCommandFaultForTests(std::function<bool(const CommandEvent&)> fails);

}  // namespace crt
