/*
 * One shared string holds the message; each SetLastError overwrites it, so a reference kept from
 * LastError shows the newer text.
 */
#include "core/last_error.h"

namespace core {

namespace {
constexpr std::size_t kLastErrorLimit = 1023;
std::string lastError;
}  // namespace

const std::string& LastError() {
    return lastError;
}

void SetLastError(std::string message) {
    if (message.size() > kLastErrorLimit)
        message.resize(kLastErrorLimit);
    lastError = std::move(message);
}

}  // namespace core
