// Files read whole or at any offset, each open first allowed by MayOpen.
#include "platform/crt/file_read.h"

#include "platform/crt/dos_path.h"
#include "platform/crt/host_files.h"
#include "platform/crt/host_path.h"
#include "platform/crt/system_answers.h"

#include <utility>

namespace crt {

std::optional<std::vector<std::uint8_t>> ReadFileStart(std::string_view dosPath,
                                                       std::size_t maxBytes) {
    if (!MayOpen(dosPath))
        return std::nullopt;
    const auto path = ResolveDosPath(dosPath);
    if (!path)
        return std::nullopt;
    return ReadHostFile(*path, maxBytes);
}

std::optional<InputFile> InputFile::OpenHost(const std::filesystem::path& path) {
    const std::intptr_t handle = OpenHostFile(path);
    if (handle == kNoHostFile)
        return std::nullopt;
    return InputFile(handle);
}

std::optional<InputFile> InputFile::Open(std::string_view dosPath) {
    if (!MayOpen(dosPath))
        return std::nullopt;
    const auto path = ResolveDosPath(dosPath);
    if (!path)
        return std::nullopt;
    return OpenHost(*path);
}

std::optional<InputDirectory> InputDirectory::Open(std::string_view dosDirectory) {
    auto host = ResolveDosDirectory(dosDirectory);
    if (!host)
        return std::nullopt;
    return InputDirectory(dosDirectory, std::move(*host));
}

std::optional<InputFile> InputDirectory::OpenFile(std::string_view name) const {
    std::string dosPath = dosDirectory_;
    if (!dosPath.empty() && dosPath.back() != '\\')
        dosPath += '\\';
    dosPath += name;
    if (!MayOpen(dosPath))
        return std::nullopt;
    // A name that is one entry's own spelling needs no resolving: opening it refuses a link as
    // the resolver would. One that holds a separator is a path and is resolved as one.
    if (name.find_first_of("\\/") != std::string_view::npos) {
        const auto path = ResolveDosPath(dosPath);
        return path ? InputFile::OpenHost(*path) : std::nullopt;
    }
    return InputFile::OpenHost(host_ / HostPath(name));
}

}  // namespace crt
