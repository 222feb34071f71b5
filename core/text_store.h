// Texts kept where they were written: in blocks that never move, so that each one is held by
// its view for as long as the store keeps it.
#pragma once

#include "core/text_buffer.h"
#include "core/text_format.h"

#include <memory>
#include <string_view>
#include <vector>

namespace core {

class TextStore {
public:
    // Keeps the text written in the format; the view holds until Clear.
    std::string_view Keep(const TextFormat& format, std::string_view text);

    // The bytes kept, and forgetting them all.
    std::size_t Size() const { return kept_; }
    void Clear();

private:
    // Most texts are a name and a few words: many fit in one block.
    static constexpr std::size_t kBlockSize = 4096;

    std::vector<std::unique_ptr<TextBuffer>> blocks_;
    std::size_t kept_ = 0;
};

}  // namespace core
