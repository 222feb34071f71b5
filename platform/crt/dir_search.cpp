// The directory search: the pattern's directory found below the current one, then listed.
#include "platform/crt/dir_search.h"

#include "platform/crt/dir_listing.h"
#include "platform/crt/dos_path.h"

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

}  // namespace crt
