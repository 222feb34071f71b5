// Multiply-then-divide without overflow, rounding as Win32's MulDiv does.
#include "platform/owl/mul_div.h"

#include <cstdint>
#include <cstdlib>
#include <limits>

namespace owl {

// Divides magnitudes and puts the sign back last; a quotient that does not fit an int gives -1,
// which can also be a true result.
int MulDiv(int a, int b, int c) {
    if (c == 0)
        return -1;
    const std::int64_t product = static_cast<std::int64_t>(a) * b;
    const bool negative = (product < 0) != (c < 0);
    // Half the divisor goes in before the truncating division: for -5 * 1 / 2 this is (5 + 1) / 2
    // = 3, returned as -3.
    const std::int64_t magnitude = (std::llabs(product) + std::llabs(c) / 2) / std::llabs(c);
    const std::int64_t result = negative ? -magnitude : magnitude;
    if (result > std::numeric_limits<int>::max() || result < std::numeric_limits<int>::min())
        return -1;
    return static_cast<int>(result);
}

}  // namespace owl
