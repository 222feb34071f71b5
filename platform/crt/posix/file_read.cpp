// Whole files read into memory in one go; the core decodes them by offset.
#include "platform/crt/file_read.h"

#include "platform/crt/dos_path.h"
#include "platform/crt/posix/file_descriptor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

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
    // No link is followed, even one put in place since the path was resolved; and a pipe in a
    // file's place opens at once instead of waiting for a writer, to be refused below.
    const FileDescriptor file(open(path->c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    struct stat info {};
    if (!file.valid() || fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(std::min(static_cast<std::size_t>(info.st_size), maxBytes));
    if (!ReadAtMost(file.get(), maxBytes, bytes))
        return std::nullopt;
    return bytes;
}

std::optional<InputFile> InputFile::Open(std::string_view dosPath) {
    if (OpenFailure() && OpenFailure()(dosPath))
        return std::nullopt;
    const auto path = ResolveDosPath(dosPath);
    if (!path)
        return std::nullopt;
    // Not blocking on a named pipe: it is no file to read, and the check below refuses it. No
    // link is followed either, even one put in place since the path was resolved.
    InputFile file(open(path->c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW));
    struct stat info {};
    if (file.handle_ < 0 || fstat(static_cast<int>(file.handle_), &info) != 0 ||
        !S_ISREG(info.st_mode))
        return std::nullopt;
    return file;
}

InputFile& InputFile::operator=(InputFile&& other) noexcept {
    if (this != &other) {
        if (handle_ >= 0)
            close(static_cast<int>(handle_));
        handle_ = std::exchange(other.handle_, -1);
    }
    return *this;
}

InputFile::~InputFile() {
    if (handle_ >= 0)
        close(static_cast<int>(handle_));
}

void InputFile::ReadAt(std::int64_t offset, std::span<std::uint8_t> out) const {
    // Bytes before the start read as zero; reading begins where the file does.
    const auto skipped =
        static_cast<std::size_t>(std::clamp<std::int64_t>(-offset, 0, std::ssize(out)));
    std::fill_n(out.begin(), skipped, std::uint8_t{0});
    std::size_t done = skipped;
    while (done < out.size()) {
        const ssize_t got = pread(static_cast<int>(handle_), out.data() + done, out.size() - done,
                                  offset + static_cast<std::int64_t>(done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(done), out.end(), std::uint8_t{0});
}

void SetOpenFailureForTests(std::function<bool(std::string_view dosPath)> fails) {
    OpenFailure() = std::move(fails);
}

}  // namespace crt
