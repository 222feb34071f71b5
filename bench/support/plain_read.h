// The floor of reading a file: its bytes read plainly into a buffer that keeps its room.
#pragma once

#include <vector>

namespace bench {

// Reads the whole file into `buffer`, which keeps its room from one run to the next.
void PlainRead(const char* path, std::vector<char>& buffer);

}  // namespace bench
