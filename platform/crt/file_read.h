// Reading a file into memory, the only way the core reads files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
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

private:
    explicit InputFile(std::intptr_t handle) : handle_(handle) {}

    std::intptr_t handle_;
};

// Test seam: while set, opening a path for which it returns true fails.
// Root reads any file whatever its permissions, so tests cannot rely on chmod.
void SetOpenFailureForTests(std::function<bool(std::string_view dosPath)> fails);

}  // namespace crt
