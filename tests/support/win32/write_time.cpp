// A last-write time set on Windows with SetFileTime, in the system's 100-nanosecond steps.
#include "tests/support/write_time.h"

#include <windows.h>

#include <cstdint>
#include <stdexcept>

namespace {

// Converts a time counted in nanoseconds from 1970 to the steps from 1601 that FILETIME holds,
// then sets it through a handle opened for attributes only.
constexpr std::int64_t kStepsFrom1601To1970 = 116'444'736'000'000'000;
constexpr std::int64_t kNanosecondsPerStep = 100;

}  // namespace

void SetWriteTime(const std::filesystem::path& path, crt::WriteTime time) {
    // One second past 1970 gives 10'000'000 steps plus the offset, 116'444'736'010'000'000. The
    // division drops what is less than one step.
    const auto steps = static_cast<std::uint64_t>(
        time.time_since_epoch().count() / kNanosecondsPerStep + kStepsFrom1601To1970);
    const FILETIME fileTime{static_cast<DWORD>(steps), static_cast<DWORD>(steps >> 32)};
    const HANDLE file = CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    const bool set = file != INVALID_HANDLE_VALUE && SetFileTime(file, nullptr, nullptr, &fileTime);
    if (file != INVALID_HANDLE_VALUE)
        CloseHandle(file);
    if (!set)
        throw std::runtime_error("cannot set the write time of " + path.string());
}
