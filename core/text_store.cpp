// Finding room for a text in the blocks.
#include "core/text_store.h"

#include <algorithm>

namespace core {

std::string_view TextStore::Keep(const TextFormat& format, std::string_view text) {
    TextBuffer written;
    format.Append(written, text);
    const std::size_t size = written.Size();
    // A block is never filled past the room it was made with, so its bytes never move.
    if (blocks_.empty() || blocks_.back()->Capacity() - blocks_.back()->Size() < size) {
        blocks_.push_back(std::make_unique<TextBuffer>());
        blocks_.back()->Reserve(std::max(kBlockSize, size));
    }
    TextBuffer& block = *blocks_.back();
    const std::size_t start = block.Size();
    block.Append(written.View());
    kept_ += size;
    return block.Part(start, size);
}

void TextStore::Clear() {
    blocks_.clear();
    kept_ = 0;
}

}  // namespace core
