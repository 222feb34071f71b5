// Files read whole or at any offset, with the test seam in front of the host's reading.
#include "platform/crt/file_read.h"

#include "platform/crt/dos_path.h"
#include "platform/crt/host_files.h"

#include <utility>

namespace crt {
namespace {

std::function<bool(std::string_view)>& OpenFailure() {
    static std::function<bool(std::string_view)> fails;
    return fails;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> ReadFileStart(std::string_view dosPath,
                                                       std::size_t maxBytes) {
    if (OpenFailure() && OpenFailure()(dosPath))
        return std::nullopt;
    const auto path = ResolveDosPath(dosPath);
    if (!path)
        return std::nullopt;
    return ReadHostFile(*path, maxBytes);
}

std::optional<InputFile> InputFile::Open(std::string_view dosPath) {
    if (OpenFailure() && OpenFailure()(dosPath))
        return std::nullopt;
    const auto path = ResolveDosPath(dosPath);
    if (!path)
        return std::nullopt;
    const std::intptr_t handle = OpenHostFile(*path);
    if (handle == kNoHostFile)
        return std::nullopt;
    return InputFile(handle);
}

void SetOpenFailureForTests(std::function<bool(std::string_view dosPath)> fails) {
    OpenFailure() = std::move(fails);
}

}  // namespace crt
