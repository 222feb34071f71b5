// The message of the last failed operation of the reader and the sorter, read right after a
// false result. Some messages hold a line feed.
#pragma once

#include <string>

namespace core {

const std::string& LastError();

// Keeps at most 1023 characters.
void SetLastError(std::string message);

}  // namespace core
