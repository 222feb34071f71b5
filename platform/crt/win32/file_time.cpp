// FILETIME counts 100-nanosecond steps since 1601 (UTC).
#include "platform/crt/win32/file_time.h"

#include <cstdint>

namespace crt {
namespace {

constexpr std::uint64_t kStepsPerSecond = 10'000'000;
constexpr std::uint64_t kStepsFrom1601To1970 = 116'444'736'000'000'000;

}  // namespace

std::time_t TimeFromFileTime(const FILETIME& fileTime) {
    const std::uint64_t steps =
        (static_cast<std::uint64_t>(fileTime.dwHighDateTime) << 32) | fileTime.dwLowDateTime;
    // Both sides turn signed before the subtraction, so a time before 1970 comes out negative: 0
    // steps give -11,644,473,600. The division has already dropped the part of a second.
    const auto seconds = static_cast<std::int64_t>(steps / kStepsPerSecond) -
                         static_cast<std::int64_t>(kStepsFrom1601To1970 / kStepsPerSecond);
    return static_cast<std::time_t>(seconds);
}

}  // namespace crt
