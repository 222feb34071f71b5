// How lines of cp1252 text are written out: the bytes each character becomes, and the line end.
// The export file, the UTF-8 export, the clipboard and the terminal differ in nothing else.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

class TextFormat {
public:
    // The most bytes one character or a line end may become.
    static constexpr std::size_t kMostBytesPerByte = 8;

    // Printable ASCII as itself, which the lines' own words, numbers and dates are written in;
    // every other byte as `byteText` gives it; each line ended by `lineEnd`. Both at most
    // kMostBytesPerByte long (longer ones are cut there).
    TextFormat(std::string_view lineEnd, const std::function<std::string(unsigned char)>& byteText);

    // The export file's bytes: each byte as itself, a line feed inside a line as CR LF, as a
    // text-mode file writes it, and CR LF at each line's end.
    static const TextFormat& Export();

    // Each byte as itself and no line end: lines as they are held.
    static const TextFormat& Unchanged();

    // UTF-8, each line ended by `lineEnd`, a line feed inside a line as well.
    static TextFormat Utf8(std::string_view lineEnd);

    // The bytes of a text of `size` bytes with its line end, at most.
    static constexpr std::size_t MostBytes(std::size_t size) {
        return kMostBytesPerByte * (size + 1);
    }

    // The same for this format, which is mostly far fewer.
    std::size_t MostBytesIn(std::size_t size) const {
        return mostPerByte_ * size + lineEndSize_ + kMostBytesPerByte;
    }

    // Writes `text` at `out`, which has room for MostBytesIn(text.size()); returns the end.
    char* Write(std::string_view text, char* out) const;

    // Writes the line end at `out`, which has room for kMostBytesPerByte; returns the end.
    char* WriteLineEnd(char* out) const {
        std::memcpy(out, lineEnd_.data(), kMostBytesPerByte);
        return out + lineEndSize_;
    }

    // Appends the text written in the format.
    void Append(std::string& out, std::string_view text) const;

private:
    // Write for a format in which only the line feed is written otherwise: the runs between
    // line feeds are copied whole.
    char* WriteBetweenLineFeeds(std::string_view text, char* out) const;

    using Bytes = std::array<char, kMostBytesPerByte>;

    std::array<Bytes, 256> bytes_{};
    std::array<std::uint8_t, 256> sizes_{};
    Bytes lineEnd_{};
    std::uint8_t lineEndSize_ = 0;
    std::size_t mostPerByte_ = 1;
    // Whether every byte but the line feed stands for itself, as in the export file.
    bool onlyLineFeedApart_ = true;
};
