// The directory search: the pattern's directory found below the current one, then listed.
#include "platform/crt/dir_search.h"

#include "platform/crt/dir_listing.h"
#include "platform/crt/dos_path.h"

#include <limits>

namespace crt {
namespace {

struct SplitPattern {
    std::string_view directory;  // empty: the current directory
    std::string_view name;
};

SplitPattern Split(std::string_view dosPattern) {
    const auto slash = dosPattern.find_last_of("\\/");
    if (slash == std::string_view::npos)
        return {{}, dosPattern};
    return {dosPattern.substr(0, slash), dosPattern.substr(slash + 1)};
}

}  // namespace

std::vector<FoundFile> FindFiles(std::string_view dosPattern) {
    const auto [directory, namePattern] = Split(dosPattern);
    std::optional<std::filesystem::path> dir = directory.empty() || directory == "."
                                                   ? std::filesystem::path(".")
                                                   : ResolveDosPath(directory);
    if (!dir)
        return {};
    return ListMatchingFiles(*dir, namePattern);
}

WriteTime WriteTimeFrom(std::int64_t seconds, std::int64_t nanoseconds) {
    using std::chrono::duration_cast;
    constexpr auto kFirst = WriteTime(WriteTime::duration::min());
    constexpr auto kLast = WriteTime(WriteTime::duration::max());
    // Whole seconds of the range, leaving room for the part of a second.
    constexpr std::int64_t kMostSeconds =
        duration_cast<std::chrono::seconds>(WriteTime::duration::max()).count() - 1;
    if (seconds > kMostSeconds)
        return kLast;
    if (seconds < -kMostSeconds)
        return kFirst;
    return WriteTime(std::chrono::seconds(seconds) + std::chrono::nanoseconds(nanoseconds));
}

}  // namespace crt
