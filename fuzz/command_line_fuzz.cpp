// Arbitrary text as a command line for the interpreter's parser. Whatever it accepts names
// paths below the game directory only: relative, without a drive, never climbing out with "..".
#include "fuzz/require.h"
#include "platform/crt/command_line.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace {

// Walks the path as the host would, "\" and "/" both separating: it must never stand above
// its start or begin anywhere else.
bool StaysBelowTheStart(std::string_view path) {
    if (path.empty() || path.front() == '\\' || path.front() == '/' ||
        path.find(':') != std::string_view::npos)
        return false;
    int depth = 0;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find_first_of("\\/", start), path.size());
        const std::string_view component = path.substr(start, end - start);
        if (component == "..")
            --depth;
        else if (!component.empty() && component != ".")
            ++depth;
        if (depth < 0)
            return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    const auto command = crt::ParseCommandLine(line);
    if (!command)
        return 0;
    Require(StaysBelowTheStart(command->source));
    Require(command->verb != crt::CommandLine::Verb::CopyFile ||
            StaysBelowTheStart(command->target));
    Require(command->verb == crt::CommandLine::Verb::CopyFile || command->target.empty());
    return 0;
}
