// Whole files read into memory in one go; the core decodes them by offset.
#include "platform/crt/file_read.h"

#include "platform/crt/dos_path.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace crt {
namespace {

std::function<bool(std::string_view)>& OpenFailure() {
    static std::function<bool(std::string_view)> fails;
    return fails;
}

// Reads until end of file; false on a read error.
bool ReadAll(int fd, std::vector<std::uint8_t>& bytes) {
    std::uint8_t chunk[65536];
    for (;;) {
        const ssize_t got = read(fd, chunk, sizeof chunk);
        if (got == 0)
            return true;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
}

}  // namespace

std::optional<std::vector<std::uint8_t>> ReadWholeFile(std::string_view dosPath) {
    if (OpenFailure() && OpenFailure()(dosPath))
        return std::nullopt;
    const auto path = ResolveDosPath(dosPath);
    if (!path)
        return std::nullopt;
    const int fd = open(path->c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::optional<std::vector<std::uint8_t>> result;
    struct stat info {};
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        std::vector<std::uint8_t> bytes;
        bytes.reserve(static_cast<std::size_t>(info.st_size));
        if (ReadAll(fd, bytes))
            result = std::move(bytes);
    }
    close(fd);
    return result;
}

void SetOpenFailureForTests(std::function<bool(std::string_view dosPath)> fails) {
    OpenFailure() = std::move(fails);
}

}  // namespace crt
