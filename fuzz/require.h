// The fuzz targets' check: a property that does not hold ends the run as a crash would.
#pragma once

#include <cstdlib>

inline void Require(bool holds) {
    if (!holds)
        std::abort();
}
