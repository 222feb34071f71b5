// The save game the reader reads: an open file, or bytes already in memory.
#pragma once

#include "platform/crt/file_read.h"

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

    // False when every byte from `offset` on is known to read as zero; a file may always grow.
    bool MayHoldFrom(std::int64_t offset) const {
        return file_.has_value() || offset < static_cast<std::int64_t>(bytes_.size());
    }

private:
    std::optional<crt::InputFile> file_;
    std::span<const std::uint8_t> bytes_;
};
