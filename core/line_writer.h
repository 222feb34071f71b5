// Puts a text line together from many short pieces, for the lines a load makes by the hundred.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

inline constexpr char kDigitPairs[] = "00010203040506070809101112131415161718192021222324"
                                      "25262728293031323334353637383940414243444546474849"
                                      "50515253545556575859606162636465666768697071727374"
                                      "75767778798081828384858687888990919293949596979899";

// "%02d" of 0..99 at `out`; returns the end.
inline char* WriteDigitPair(unsigned value, char* out) {
    std::memcpy(out, &kDigitPairs[2 * value], 2);
    return out + 2;
}

// The most characters WriteDecimal writes: a sign and ten digits, or the width.
constexpr std::size_t MostDecimalCharacters(int width) {
    return std::max<std::size_t>(static_cast<std::size_t>(std::max(width, 0)), 11);
}

// As printf's "%<width>d" gives value, or "%0<width>d" with fill '0', at `out`: blanks go
// before the sign, zeros after it. Returns the end.
inline char* WriteDecimal(int value, int width, char fill, char* out) {
    const bool negative = value < 0;
    // The magnitude as unsigned, so the most negative int has one too.
    unsigned magnitude =
        negative ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    std::size_t digits = 1;
    for (unsigned long long limit = 10; magnitude >= limit; limit *= 10)
        ++digits;
    const std::size_t length = digits + (negative ? 1 : 0);
    const std::size_t padding =
        width > static_cast<int>(length) ? static_cast<std::size_t>(width) - length : 0;
    if (fill != '0')
        out = std::fill_n(out, padding, fill);
    if (negative)
        *out++ = '-';
    if (fill == '0')
        out = std::fill_n(out, padding, '0');
    // Two digits at a time, from the last.
    char* const end = out + digits;
    char* digit = end;
    for (; magnitude >= 100; magnitude /= 100) {
        digit -= 2;
        WriteDigitPair(magnitude % 100, digit);
    }
    if (magnitude >= 10)
        WriteDigitPair(magnitude, digit - 2);
    else
        digit[-1] = static_cast<char>('0' + magnitude);
    return end;
}

// The pieces go into a buffer of the writer's own that holds any line of the fixed formats, so
// a piece is a plain copy (std::string's own appends check the capacity and call out of line
// for every piece), and the finished line is one string of its own length. A longer line still
// comes out whole: it moves to a growing string.
class LineWriter {
public:
    LineWriter() = default;
    LineWriter(const LineWriter&) = delete;
    LineWriter& operator=(const LineWriter&) = delete;

    // From pointer to pointer, which is one memmove: the ranges copy of a span goes byte by byte.
    void Append(std::string_view piece) {
        std::copy(piece.begin(), piece.end(), Extend(piece.size()).data());
    }

    void Append(char c) { Extend(1)[0] = c; }

    // As printf's "%<width>d" gives value, or "%0<width>d" with fill '0'.
    void AppendDecimal(int value, int width = 0, char fill = ' ') {
        char* const start = Extend(MostDecimalCharacters(width)).data();
        written_ = static_cast<std::size_t>(WriteDecimal(value, width, fill, start) - text_);
    }

    // `count` characters added at the end, to be written in place.
    std::span<char> Extend(std::size_t count) {
        if (count > capacity_ - written_) [[unlikely]]
            MoveToLargerString(count);
        const std::span<char> room(text_ + written_, count);
        written_ += count;
        return room;
    }

    std::string Finish() const { return std::string(View()); }

    // The line so far, valid until the next piece.
    std::string_view View() const { return {text_, written_}; }

    // Starts the next line in the same room.
    void Clear() { written_ = 0; }

private:
    // Longer than any line of the fixed formats: a quest line reaches 189 characters.
    static constexpr std::size_t kBufferSize = 256;

    [[gnu::noinline]] void MoveToLargerString(std::size_t count) {
        std::string larger(std::max(2 * capacity_, written_ + count), '\0');
        std::copy_n(text_, written_, larger.begin());
        larger_ = std::move(larger);
        text_ = larger_.data();
        capacity_ = larger_.size();
    }

    std::array<char, kBufferSize> buffer_;
    std::string larger_;
    char* text_ = buffer_.data();
    std::size_t capacity_ = kBufferSize;
    std::size_t written_ = 0;
};
