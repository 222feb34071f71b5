// Growing the room and writing decimals into it.
#include "core/text_buffer.h"

#include <algorithm>
#include <array>

namespace core {

namespace {

// A short list's lines fit in the first room; a block of output grows it a few times.
constexpr std::size_t kFirstRoom = 256;

}  // namespace

void TextBuffer::Grow(std::size_t more) {
    const std::size_t capacity = std::max({2 * capacity_, size_ + more, kFirstRoom});
    auto larger = std::make_unique_for_overwrite<char[]>(capacity);
    if (size_ > 0)
        std::memcpy(larger.get(), data_.get(), size_);
    data_ = std::move(larger);
    capacity_ = capacity;
}

TextBuffer::Room TextBuffer::GrowFrom(TextBuffer& buffer, std::size_t size, std::size_t more) {
    buffer.size_ = size;
    buffer.Grow(more);
    char* const start = buffer.data_.get();
    return {start, start + size, start + buffer.capacity_};
}

void TextBuffer::AppendDecimal(int value, int width, char fill) {
    const bool negative = value < 0;
    // The magnitude as unsigned, so the most negative int has one too.
    unsigned magnitude =
        negative ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    // The digits from the last, at the end of room for the most an int has.
    std::array<char, 10> digits;
    std::size_t first = digits.size();
    do {
        digits[--first] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    const std::string_view shown(digits.data() + first, digits.size() - first);
    const std::size_t length = shown.size() + (negative ? 1 : 0);
    const std::size_t padding =
        width > static_cast<int>(length) ? static_cast<std::size_t>(width) - length : 0;
    // Blanks go before the sign, zeros after it.
    if (fill != '0')
        AppendRepeated(fill, padding);
    if (negative)
        Append('-');
    if (fill == '0')
        AppendRepeated('0', padding);
    if (shown.size() > capacity_ - size_)
        Grow(shown.size());
    std::memcpy(data_.get() + size_, shown.data(), shown.size());
    size_ += shown.size();
}

void TextBuffer::AppendRepeated(char c, std::size_t count) {
    if (count == 0)
        return;
    if (count > capacity_ - size_)
        Grow(count);
    std::memset(data_.get() + size_, c, count);
    size_ += count;
}

}  // namespace core
