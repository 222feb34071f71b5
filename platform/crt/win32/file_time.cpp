// FILETIME counts 100-nanosecond steps since 1601 (UTC).
#include "platform/crt/win32/file_time.h"

#include "platform/crt/dir_listing.h"

#include <cstdint>

namespace crt {
namespace {

// Converts a FILETIME, joined from its two halves into one 64-bit step count, to time since 1970:
// either in whole seconds or with the fraction kept.
constexpr std::uint64_t kStepsPerSecond = 10'000'000;
constexpr std::int64_t kNanosecondsPerStep = 100;
constexpr std::uint64_t kStepsFrom1601To1970 = 116'444'736'000'000'000;

std::uint64_t StepsOf(const FILETIME& fileTime) {
    return (static_cast<std::uint64_t>(fileTime.dwHighDateTime) << 32) | fileTime.dwLowDateTime;
}

}  // namespace

std::time_t TimeFromFileTime(const FILETIME& fileTime) {
    // Both counts are divided while unsigned and subtracted as signed, so times before 1970 come
    // out negative, rounded down.
    const auto seconds = static_cast<std::int64_t>(StepsOf(fileTime) / kStepsPerSecond) -
                         static_cast<std::int64_t>(kStepsFrom1601To1970 / kStepsPerSecond);
    return static_cast<std::time_t>(seconds);
}

WriteTime WriteTimeFromFileTime(const FILETIME& fileTime) {
    const std::uint64_t steps = StepsOf(fileTime);
    const bool before = steps < kStepsFrom1601To1970;
    // The distance is taken unsigned and the sign put back on both parts: 15,000,000 steps before
    // 1970 gives -1 second and -500,000,000 nanoseconds.
    const std::uint64_t away = before ? kStepsFrom1601To1970 - steps : steps - kStepsFrom1601To1970;
    const std::int64_t sign = before ? -1 : 1;
    return WriteTimeFrom(sign * static_cast<std::int64_t>(away / kStepsPerSecond),
                         sign * static_cast<std::int64_t>(away % kStepsPerSecond) *
                             kNanosecondsPerStep);
}

}  // namespace crt
