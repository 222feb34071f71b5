// Bytes put together from many short pieces, each append checked against the room it has: a
// line or a block of output can grow to any length and never writes past its buffer.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace core {

class TextBuffer {
public:
    TextBuffer() = default;
    TextBuffer(const TextBuffer&) = delete;
    TextBuffer& operator=(const TextBuffer&) = delete;

    void Append(std::string_view piece);
    void Append(char c);

    // As printf's "%<width>d" gives value, or "%0<width>d" with fill '0'.
    void AppendDecimal(int value, int width = 0, char fill = ' ');

    std::string_view View() const { return {data_.get(), size_}; }
    std::size_t Size() const { return size_; }
    std::size_t Capacity() const { return capacity_; }
    bool Empty() const { return size_ == 0; }
    std::string Finish() const { return std::string(View()); }

    // Starts again in the same room.
    void Clear() { size_ = 0; }

    // Room for `size` bytes in all, so that a buffer of a known use grows no more.
    void Reserve(std::size_t size) {
        if (size > capacity_)
            Grow(size - size_);
    }

    // The bytes from `offset` on, `size` of them, which the buffer holds.
    std::string_view Part(std::size_t offset, std::size_t size) const {
        return View().substr(offset, size);
    }

private:
    friend class TextCursor;

    // Copies exactly `size` bytes. The pieces of a line are short: a copy of up to 64 bytes is
    // two overlapping moves of one fixed width, the first `width` bytes and the last, with no
    // call out of line.
    static void CopySmall(char* to, const char* from, std::size_t size) {
        if (size <= 16) {
            if (size >= 8)
                CopyEnds<8>(to, from, size);
            else if (size >= 4)
                CopyEnds<4>(to, from, size);
            else if (size >= 2)
                CopyEnds<2>(to, from, size);
            else if (size == 1)
                to[0] = from[0];
        } else if (size <= 32) {
            CopyEnds<16>(to, from, size);
        } else if (size <= 64) {
            CopyEnds<32>(to, from, size);
        } else {
            std::memcpy(to, from, size);
        }
    }

    // For kWidth <= size <= 2 * kWidth.
    template <std::size_t kWidth>
    static void CopyEnds(char* to, const char* from, std::size_t size) {
        std::memcpy(to, from, kWidth);
        std::memcpy(to + size - kWidth, from + size - kWidth, kWidth);
    }

    void AppendRepeated(char c, std::size_t count);

    // Where a cursor writes after the buffer grew for `more` bytes behind the first `size`.
    struct Room {
        char* start;
        char* at;
        char* end;
    };
    [[gnu::noinline]] static Room GrowFrom(TextBuffer& buffer, std::size_t size, std::size_t more);

    // Room for `more` bytes behind the ones held.
    void Grow(std::size_t more);

    std::unique_ptr<char[]> data_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

// Appends to a text buffer from a position kept in the cursor itself, for many short pieces in
// a row: each piece is checked against the room the buffer has, which grows as needed. The
// buffer takes its new size when the cursor is done with it; meanwhile only the cursor writes
// to it. A cursor that no function outside the line it writes sees can stay in registers.
class TextCursor {
public:
    explicit TextCursor(TextBuffer& buffer)
        : buffer_(buffer), at_(buffer.data_.get() + buffer.size_),
          end_(buffer.data_.get() + buffer.capacity_) {}
    TextCursor(const TextCursor&) = delete;
    TextCursor& operator=(const TextCursor&) = delete;
    ~TextCursor() { Done(); }

    [[gnu::always_inline]] void Put(std::string_view piece) {
        Room(piece.size());
        TextBuffer::CopySmall(at_, piece.data(), piece.size());
        at_ += piece.size();
    }

    [[gnu::always_inline]] void Put(char c) {
        Room(1);
        *at_++ = c;
    }

    // The first N bytes of `word`, the lowest first: a short text made in a register, such as
    // a number's digits, is stored straight from it.
    template <std::size_t N> void PutBytes(std::uint64_t word) {
        static_assert(N <= sizeof word);
        Room(N);
        StoreBytes<N>(at_, word);
        at_ += N;
    }

    // The bytes the buffer holds, those put through the cursor included.
    std::size_t Size() const { return static_cast<std::size_t>(at_ - start_); }

    void Done() { buffer_.size_ = Size(); }

private:
    // Stores of one, two, four and eight bytes, each from a word of its own width.
    template <std::size_t N> static void StoreBytes(char* to, std::uint64_t word) {
        if constexpr (N >= 8) {
            Store<std::uint64_t>(to, word);
            StoreBytes<N - 8>(to + 8, word >> 63 >> 1);
        } else if constexpr (N >= 4) {
            Store<std::uint32_t>(to, word);
            StoreBytes<N - 4>(to + 4, word >> 32);
        } else if constexpr (N >= 2) {
            Store<std::uint16_t>(to, word);
            StoreBytes<N - 2>(to + 2, word >> 16);
        } else if constexpr (N == 1) {
            *to = static_cast<char>(word);
        }
    }

    template <typename Word> static void Store(char* to, std::uint64_t word) {
        if constexpr (std::endian::native == std::endian::little) {
            const auto bytes = static_cast<Word>(word);
            std::memcpy(to, &bytes, sizeof bytes);
        } else {
            for (std::size_t i = 0; i < sizeof(Word); ++i)
                to[i] = static_cast<char>(word >> (8 * i));
        }
    }

    // Room for `size` more bytes at at_.
    void Room(std::size_t size) {
        if (size > static_cast<std::size_t>(end_ - at_)) [[unlikely]] {
            const TextBuffer::Room room = TextBuffer::GrowFrom(buffer_, Size(), size);
            start_ = room.start;
            at_ = room.at;
            end_ = room.end;
        }
    }

    TextBuffer& buffer_;
    char* start_ = buffer_.data_.get();
    char* at_;
    char* end_;
};

inline void TextBuffer::Append(std::string_view piece) {
    TextCursor(*this).Put(piece);
}

inline void TextBuffer::Append(char c) {
    TextCursor(*this).Put(c);
}

}  // namespace core
