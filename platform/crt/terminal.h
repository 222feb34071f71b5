// Whether a stream goes to a terminal, where control characters act instead of showing.
#pragma once

#include <cstdio>

namespace crt {

bool IsTerminal(std::FILE* stream);

}  // namespace crt
