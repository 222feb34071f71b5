// The save game the reader reads: an open file, or bytes already in memory.
#pragma once

#include "platform/crt/file_read.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>

class SaveSource {
public:
    explicit SaveSource(crt::InputFile file) : file_(std::move(file)) {}
    // The bytes must stay until the reading is done.
    explicit SaveSource(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    // Fills `out` with the bytes at `offset`, zero where the save game has none.
    void ReadAt(std::int64_t offset, std::span<std::uint8_t> out) const;

    // The s16 at `offset`, zero where the save game has none.
    std::int16_t S16(std::int64_t offset) const;

    // The bytes it holds: the file's length now, or those in memory.
    std::int64_t Size() const {
        return file_ ? file_->Size() : static_cast<std::int64_t>(bytes_.size());
    }

    // How many of `count` records of `size` bytes from `offset` on may hold a byte that is not
    // zero: those that begin before the end of bytes in memory; all of them in a file, which
    // may always grow.
    std::int64_t RecordsHeld(std::int64_t offset, std::int64_t count, std::int64_t size) const {
        if (file_)
            return count;
        const std::int64_t left = static_cast<std::int64_t>(bytes_.size()) - offset;
        return std::clamp<std::int64_t>((left + size - 1) / size, 0, count);
    }

private:
    std::optional<crt::InputFile> file_;
    std::span<const std::uint8_t> bytes_;
};
