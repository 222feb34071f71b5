// Reading a file into memory, the only way the core reads files.
#pragma once

#include "platform/crt/file_identity.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace crt {

// The first maxBytes bytes of the file named by a relative DOS path, or all of a shorter one;
// nullopt when it cannot be opened or read, and when it is no plain file (a folder, a pipe, a
// device). Never waits for a writer, and never holds more than maxBytes.
std::optional<std::vector<std::uint8_t>> ReadFileStart(std::string_view dosPath,
                                                       std::size_t maxBytes);

// A file opened by a relative DOS path for reads at any offset, so that a reader holds only the
// part it decodes. Closed when destroyed.
class InputDirectory;

class InputFile {
public:
    // nullopt when the file cannot be opened, as for ReadFileStart.
    static std::optional<InputFile> Open(std::string_view dosPath);

    InputFile(InputFile&& other) noexcept : handle_(std::exchange(other.handle_, -1)) {}
    InputFile& operator=(InputFile&& other) noexcept;
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;
    ~InputFile();

    // Fills `out` with the bytes at `offset`, zero where the file has none: before its start,
    // past its end, and from a failed read on.
    void ReadAt(std::int64_t offset, std::span<std::uint8_t> out) const;

    // The file's length in bytes as it is now; 0 when the system cannot tell it.
    std::int64_t Size() const;

    // The open file's identity as it is now (see file_identity.h): a write to it since an earlier
    // look changes it. nullopt when the system cannot tell it.
    std::optional<FileIdentity> Identity() const;

private:
    friend class InputDirectory;

    explicit InputFile(std::intptr_t handle) : handle_(handle) {}
    static std::optional<InputFile> OpenHost(const std::filesystem::path& path);

    std::intptr_t handle_;
};

// The files of one directory named by a relative DOS path, each opened by its name as the
// directory spells it, such as a directory search found it: the directory is resolved once, not
// again for every file.
class InputDirectory {
public:
    // nullopt when there is no such directory.
    static std::optional<InputDirectory> Open(std::string_view dosDirectory);

    // What InputFile::Open gives for the directory's DOS path, a "\" and `name`, when the
    // directory holds an entry of exactly that name.
    std::optional<InputFile> OpenFile(std::string_view name) const;

private:
    InputDirectory(std::string_view dosDirectory, std::filesystem::path host)
        : dosDirectory_(dosDirectory), host_(std::move(host)) {}

    std::string dosDirectory_;
    std::filesystem::path host_;
};

}  // namespace crt
