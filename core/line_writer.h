// Puts a text line together from many short pieces, for the lines a load makes by the hundred.
#pragma once

#include <algorithm>
#include <array>
#include <limits>
#include <span>
#include <string>
#include <string_view>

// The line is sized for the longest line expected at the start and cut to what was written at
// the end, so a piece that fits is a plain copy (std::string's own appends check the capacity
// and call out of line for every piece). A longer line still comes out whole: the string grows.
class LineWriter {
  public:
    explicit LineWriter(std::size_t expectedLength) { line_.resize(expectedLength); }

    void Append(std::string_view piece) {
        std::copy(piece.begin(), piece.end(), Room(piece.size()));
        written_ += piece.size();
    }

    void Append(char c) {
        *Room(1) = c;
        ++written_;
    }

    // As printf's "%<width>d" gives value, or "%0<width>d" with fill '0': blanks go before
    // the sign, zeros after it.
    void AppendDecimal(int value, int width = 0, char fill = ' ') {
        const bool negative = value < 0;
        // The magnitude as unsigned, so the most negative int has one too.
        unsigned magnitude =
            negative ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
        std::array<char, kMaxDigits> digits;
        auto first = digits.end();
        do {
            *--first = static_cast<char>('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0);
        const auto length = static_cast<int>(digits.end() - first) + (negative ? 1 : 0);
        const auto padding = static_cast<std::size_t>(std::max(width - length, 0));
        if (fill != '0')
            AppendRepeated(padding, fill);
        if (negative)
            Append('-');
        if (fill == '0')
            AppendRepeated(padding, '0');
        Append(std::string_view(first, digits.end()));
    }

    // The last `count` characters written, to be changed in place.
    std::span<char> Last(std::size_t count) {
        return std::span(line_).subspan(written_ - count, count);
    }

    std::string Finish() && {
        line_.resize(written_);
        return std::move(line_);
    }

  private:
    static constexpr std::size_t kMaxDigits = std::numeric_limits<unsigned>::digits10 + 1;

    void AppendRepeated(std::size_t count, char c) {
        std::fill_n(Room(count), count, c);
        written_ += count;
    }

    // Where the next `count` characters go.
    char* Room(std::size_t count) {
        if (count > line_.size() - written_)
            line_.resize(std::max(2 * line_.size(), written_ + count));
        return line_.data() + written_;
    }

    std::string line_;
    std::size_t written_ = 0;
};
