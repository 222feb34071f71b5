// The save game the reader reads: an open file, or bytes already in memory.
#pragma once

#include "platform/crt/file_read.h"

#include <cstdint>
#include <optional>
#include <span>

namespace core {

class SaveSource {
public:
    explicit SaveSource(crt::InputFile file) : file_(std::move(file)), opened_(file_->Identity()) {}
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

    // True while the file is as it was when the source was made, not written since (bytes in
    // memory always are): what was read of it then is one whole save game.
    bool Unchanged() const { return !file_ || file_->Identity() == opened_; }

private:
    std::optional<crt::InputFile> file_;
    std::span<const std::uint8_t> bytes_;
    std::optional<crt::FileIdentity> opened_;
};

}  // namespace core
